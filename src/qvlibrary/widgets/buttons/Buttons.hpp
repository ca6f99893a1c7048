#pragma once

#include "qvlibrary/style/Style.hpp"
#include "qvlibrary/widgets/buttons/ButtonStyle.hpp"
#include "qvlibrary/widgets/buttons/QVStateButton.hpp"

namespace qv {

/// A callback takes a `const ButtonEvent&` or nothing:
///
///     put(newButton({.style = Play, .label = "PLAY", .onRelease = [this] { play(); }}), 160, 400);
struct ButtonParams {
    std::optional<StyleKey> state;  ///< Its name, when it is a state of a state button.
    std::string id = "bt";
    Style<ButtonStyle> style = 1;
    std::string label;
    double x = 0;  ///< Of its centre.
    double y = 0;
    std::optional<double> width;  ///< Not read for a state.
    std::optional<double> height;
    std::optional<double> labelWidth;  ///< For a state, the style's box and alignment win.
    std::optional<double> labelHeight;
    TextAlign labelAlign = TextAlign::center;
    ExtraContent extraContent;
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onDrag;
    ButtonCallback onEvent;  ///< Every phase, in place of the other three.
    StyleSheetSource styleSheet;
};

///     newStateButton({.states = {{.state = true, .style = On, .onRelease = toggle},
///                                {.state = false, .style = Off, .onRelease = toggle}},
///                     .initialState = isOn});
struct StateButtonParams {
    std::vector<ButtonParams> states;
    StateId initialState = 0;
    double x = 0;
    double y = 0;
};

inline namespace QVStyle {

/// The widget button's options for a style. Throws when its sheet lacks a frame.
ButtonOptions getButtonParamsForStyle(const Style<ButtonStyle>& style,
                                      const StyleSheetSource& styleSheet = {});

/// What `newButton` builds from: for the constructor of a subclass of `WidgetButton`.
ButtonOptions getButtonOptions(const ButtonParams& params);

Ref<WidgetButton> newButton(const ButtonParams& params);
Ref<QVStateButton> newStateButton(const StateButtonParams& params);

}  // namespace QVStyle
}  // namespace qv
