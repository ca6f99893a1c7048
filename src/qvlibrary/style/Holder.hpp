#pragma once

#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/LabelledPlate.hpp"

namespace qv {

struct HolderStyle {
    static constexpr std::string_view kCategory = "holder";

    ImageStyle image;
    Style<TextStyle> text = 1;
    double xOffset = 0;  ///< Of the label from the plate's centre.
    double yOffset = 0;
    double anchorX = 0.5;  ///< Of the label.
    double anchorY = 0.5;
    std::optional<ReferencePoint> referencePoint;
    double textWidth = 0;
    double textHeight = 0;
    TextAlign align = TextAlign::left;
    Style<TextStyle> shadowText;
    std::vector<Vec2> shadowOffset;
};

/// A plate with a label on it, centred on its position.
class Holder : public LabelledPlate {
public:
    struct Params {
        Style<HolderStyle> style = 1;
        std::string label;
        std::optional<double> x;  ///< The screen's top right corner when absent.
        std::optional<double> y;
        StyleSheetSource styleSheet;
    };

    explicit Holder(const Params& params);

    using LabelledPlate::background;

    void setValue(std::string text) { label()->setText(std::move(text)); }
    void setValue(double number) { label()->setNumber(number); }
};

inline namespace QVStyle {

Ref<Holder> newHolder(const Holder::Params& params);

}  // namespace QVStyle
}  // namespace qv
