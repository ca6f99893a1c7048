#pragma once

#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/Style.hpp"
#include "qvlibrary/widgets/buttons/QVStateButton.hpp"

namespace qv::old {

/// Two frames of a sheet or, without a sheet, a rounded rectangle in two colours.
struct ButtonStyleV1 {
    static constexpr std::string_view kCategory = "buttons";

    SpriteSheet sheet;
    std::string defaultImage;
    std::string overImage;
    std::optional<double> width;  ///< With a sheet, the size is that of the default frame.
    std::optional<double> height;
    std::optional<Color> defaultColor;
    std::optional<Color> overColor;
    std::optional<Color> strokeColor;
    std::optional<std::string> font;
    std::optional<double> fontSize;
    std::optional<PerLook<Color>> labelColor;
    bool emboss = false;
    double xOffset = 0;  ///< Of the label's reference point from the button's centre.
    double yOffset = 0;
    ReferencePoint labelReferencePoint = ReferencePoint::center;
};

struct ButtonParamsV1 {
    std::optional<StyleKey> state;  ///< Its name, when it is a state of a state button.
    std::string id = "bt";
    Style<ButtonStyleV1> style = 1;
    std::string label;
    std::optional<double> x;  ///< The screen's centre when absent. Not read for a state.
    std::optional<double> y;
    std::optional<double> labelWidth;
    std::optional<double> labelHeight;
    ButtonCallback onPress;
    ButtonCallback onRelease;
    ButtonCallback onReleaseOutside;  ///< Not read for a state.
    ButtonCallback onDrag;
    ButtonCallback onEvent;  ///< Every phase, in place of the other four.
    StyleSheetSource styleSheet;
};

struct StateButtonParamsV1 {
    std::vector<ButtonParamsV1> states;
    StateId initialState = 0;
    double x = 0;
    double y = 0;
};

/// A style as the widget button takes it, and the one thing that the button has no option for.
struct ButtonOptionsV1 : ButtonOptions {
    ReferencePoint labelReferencePoint = ReferencePoint::center;
};

}  // namespace qv::old
