#pragma once

#include "engine/display/ImageSheet.hpp"
#include "engine/display/Text.hpp"
#include "qvlibrary/style/StyleKey.hpp"
#include "qvlibrary/widgets/Handler.hpp"
#include "qvlibrary/widgets/Widget.hpp"
#include "qvlibrary/widgets/buttons/ButtonLooks.hpp"

namespace qv {

class WidgetButton;

struct ButtonEvent : TouchEvent {
    WidgetButton* button = nullptr;
    bool withinBounds = false;
};

using ButtonCallback = Handler<const ButtonEvent&>;

/// `onEvent` stands alone: with it `onDrag` never runs, and beside `onPress` or `onRelease` none of
/// the three does.
struct ButtonCallbacks {
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onDrag;
    ButtonCallback onEvent;  ///< Every phase; a lift outside the button comes as `cancelled`.
};

/// All that a widget button is made of. What is absent comes from the theme. Screens give a style
/// to `QVStyle::newButton` instead.
struct ButtonOptions {
    std::string id = "widget_button";
    std::optional<StyleKey> state;  ///< Its name in a state button.
    WidgetPlace place;
    std::optional<double> width;  ///< Not of a two-frame body, which has its frames' size.
    std::optional<double> height;

    Ref<const ImageSheet> sheet;
    std::optional<int> defaultFrame;
    std::optional<int> overFrame;
    std::optional<NineSlice<int>> nineSlice;
    std::string defaultFile;
    std::string overFile;
    Directory baseDir = Directory::resource;
    std::optional<ButtonShape> shape;
    bool textOnly = false;  ///< Wins over every other body.

    std::string label;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<PerLook<Color>> labelColor;  ///< Black, and white while pressed, when absent.
    PerLook<Scale> labelScale;
    double labelXOffset = 0;
    double labelYOffset = 0;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    TextAlign labelAlign = TextAlign::center;
    bool emboss = false;

    std::optional<ExtraContent> extraContent;
    bool isEnabled = true;
    ButtonCallbacks callbacks;
};

}  // namespace qv
