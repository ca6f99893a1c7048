/*
 * Layers one main text over tinted copies of itself and passes later changes on to them. Text and
 * size reach the copies as well as the main text, while the fill colour and the shadow colour each
 * stay with their own part.
 */
#include "qvlibrary/style/text/ShadowText.hpp"

namespace qv {

ShadowText::ShadowText(const Params& params, const Shadow& shadow)
    : TextObject({params.x, params.y}, params.parent) {
    main_ = put(makeText(params), 0, 0);

    Params copy = params;
    copy.font = shadow.font.value_or(params.font);
    if (shadow.size) copy.fontSize = shadow.size;
    copy.colorForCharacter.clear();
    // Each copy goes to the back as it is added, so a later offset lies beneath an earlier one.
    for (const Vec2 offset : shadow.offsets.empty() ? std::vector<Vec2>(1) : shadow.offsets) {
        textShadows_.push_back(put(makeText(copy), offset.x, offset.y));
        textShadows_.back()->toBack();
    }
    setShadowTextColor(shadow.color);
}

void ShadowText::setShadowTextColor(const Color& color) {
    for (const auto& copy : textShadows_) {
        copy->setFillColor(color);
    }
}

void ShadowText::setText(std::string text) {
    for (const auto& copy : textShadows_) {
        copy->setText(text);
    }
    main_->setText(std::move(text));
}

void ShadowText::setFontSize(double size) {
    // Read before the main text changes. Shadows grow by the same amount, not in proportion: from
    // 20 to 26, a shadow of 22 becomes 28.
    const double growth = size - main_->fontSize();
    for (const auto& copy : textShadows_) {
        copy->setFontSize(copy->fontSize() + growth);
    }
    main_->setFontSize(size);
}

void ShadowText::setFillColor(const Color& color) {
    // Not the group's, which colours every child: the shadows keep their own colour.
    DisplayObject::setFillColor(color);  // NOLINT(bugprone-parent-virtual-call)
    main_->setFillColor(color);
}

}  // namespace qv
