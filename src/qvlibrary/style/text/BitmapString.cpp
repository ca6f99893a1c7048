/*
 * Keeps a text laid out in a bitmap font and draws it glyph by glyph. The setters here store their
 * value and run `layOut`, which refreshes the quads and the box; `draw` then places and colours
 * each quad through `boxOf` and `colorOf`. Alignment and colour are applied at that point, so
 * changing them needs no new layout.
 */
#include "qvlibrary/style/text/BitmapString.hpp"

#include "engine/display/Canvas.hpp"

namespace qv {

BitmapString::BitmapString(Ref<const BitmapFont> font, const Params& params)
    : TextObject({params.x, params.y}, params.parent),
      font_(std::move(font)),
      text_(params.text),
      fontSize_(params.fontSize.value_or(font_ ? font_->base : 0)),
      align_(params.align),
      maxWidth_(params.width),
      maxHeight_(params.height),
      colorForCharacter_(params.colorForCharacter) {
    layOut();
}

void BitmapString::setText(std::string text) {
    // Setting the same text does not lay it out again, so a changed maximum width stays pending.
    if (text == text_) return;
    text_ = std::move(text);
    layOut();
}

void BitmapString::setFontSize(double size) {
    fontSize_ = size;
    layOut();
}

void BitmapString::setFont(Ref<const BitmapFont> font) {
    font_ = std::move(font);
    layOut();
}

void BitmapString::setSpacing(double charSpacing, std::optional<double> spaceWidth) {
    options_.charSpacing = charSpacing;
    options_.spaceWidth = spaceWidth;
    layOut();
}

void BitmapString::layOut() {
    options_.maxWidth = maxWidth_;
    if (font_) {
        // One is taken off the size first: size 17 with a base of 32 gives a scale of 0.5.
        options_.scale = (fontSize_ - 1) / font_->base;
        layout_.layOut(text_, *font_, options_);
    } else {
        // The old quads point into the glyphs of the former font and must not outlive it.
        layout_ = {};
    }
    const Size block = layout_.size();
    box_ = {std::max(block.width, maxWidth_), std::max(block.height, maxHeight_)};
}

Bounds BitmapString::boxOf(const GlyphLayout::Quad& quad) const {
    const double boxWidth = box_.width;
    // In a box 200 wide, a line of 120 leaves 80 to spare: it starts at x = -100 on the left, -60
    // centred and -20 on the right.
    const double spare = boxWidth - layout_.lineWidths()[quad.line];
    const double share = align_ == TextAlign::left ? 0 : align_ == TextAlign::center ? 0.5 : 1;
    const Vec2 shift{spare * share - boxWidth / 2, -layout_.size().height / 2};
    return Transform::translation(shift).apply(quad.box);
}

const Color& BitmapString::colorOf(const GlyphLayout::Quad& quad) const {
    // Colours are keyed by the byte at which a character ends, not by its index: in "éa" the keys
    // are 2 and 3.
    const auto own = colorForCharacter_.find(quad.endByte);
    return own == colorForCharacter_.end() ? fillColor() : own->second;
}

void BitmapString::draw(Canvas& canvas) const {
    const Transform& toPixels = canvas.toPixels();
    // The length of (c, d) does not change when the string is rotated, so neither does the choice
    // of picture.
    const double magnification = options_.scale * std::hypot(toPixels.c, toPixels.d);
    for (const auto& quad : layout_.quads()) {
        // The page is not null here, as the layout makes no quads for blanks.
        const Texture& picture = quad.glyph->page->pictureFor(magnification);
        canvas.quad(picture, quad.glyph->uv, boxOf(quad), colorOf(quad));
    }
}

std::vector<Description> BitmapString::describe() const {
    if (text_.empty()) return {};
    return {{Description::Kind::text, text_, centeredBox(box_)}};
}

}  // namespace qv
