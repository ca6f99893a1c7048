#pragma once

#include "qvlibrary/style/ImageStyle.hpp"
#include "qvlibrary/style/Texts.hpp"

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
class Holder : public Group {
public:
    struct Params {
        Style<HolderStyle> style = 1;
        std::string label;
        std::optional<double> x;  ///< The screen's top right corner when absent.
        std::optional<double> y;
        StyleSheetSource styleSheet;
    };

    explicit Holder(const Params& params);

    const Ref<DisplayObject>& background() const { return background_; }
    const Ref<TextObject>& label() const { return label_; }

    void setValue(std::string text) { label_->setText(std::move(text)); }
    void setValue(double number) { label_->setNumber(number); }

private:
    Ref<DisplayObject> background_;
    Ref<TextObject> label_;
};

inline namespace QVStyle {

Ref<Holder> newHolder(const Holder::Params& params);

}  // namespace QVStyle
}  // namespace qv
