#include "qvlibrary/style/legacy/LegacyLabel.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/style/legacy/QVUI.hpp"

namespace qv {

LegacyLabel::LegacyLabel(Params params) : params_(std::move(params)) {
    if (!params_.bounds) return;
    ensure(params_.text.has_value(), "ERROR : QVUI : newLabel - a label with bounds needs a text");
    if (params_.shadow)
        shadow_ = addText(QVUI::shadowFor(params_.textColor), params_.shadowOffSetY);
    text_ = addText(params_.textColor, 0);
    setText(*params_.text);
}

Ref<TextObject> LegacyLabel::addText(const Color& color, double drop) {
    auto text = makeText({.y = params_.bounds->top + drop,
                          .font = params_.font,
                          .fontSize = params_.size,
                          .parent = this});
    text->setFillColor(color);
    return text;
}

void LegacyLabel::setText(const std::string& text) {
    for (const auto& copy : {shadow_, text_}) {
        if (!copy) continue;
        copy->setText(text);
        copy->setX(centerFor(copy->width()));
    }
}

// The text's edge, or its middle, is put on the box's; placing its middle at left + W, at
// left + width - W, or at twice the box's middle would put it beside or outside the box.
double LegacyLabel::centerFor(double textWidth) const {
    const Box& box = *params_.bounds;
    if (params_.align == TextAlign::left) return box.left + textWidth / 2;
    if (params_.align == TextAlign::right) return box.left + box.width - textWidth / 2;
    return box.left + box.width / 2;
}

void LegacyLabel::setFillColor(const Color& color) {
    if (text_) text_->setFillColor(color);
}

Ref<LegacyLabel> QVUI::newLabel(LegacyLabel::Params params) {
    return make<LegacyLabel>(std::move(params));
}

}  // namespace qv
