#pragma once

#include "qvlibrary/style/text/GlyphLayout.hpp"
#include "qvlibrary/style/text/TextObject.hpp"

namespace qv {

/// A text in a bitmap font. It is one display object that draws its own glyphs, so changing it
/// makes no others. A height only sets its box, on which the lines are centred: none is cut off.
class BitmapString : public TextObject {
public:
    /// The parameters' font name is not used. Without a font it is an empty box.
    BitmapString(Ref<const BitmapFont> font, const Params& params);

    const std::string& text() const override { return text_; }
    void setText(std::string text) override;

    double fontSize() const override { return fontSize_; }
    void setFontSize(double size) override;

    const Ref<const BitmapFont>& font() const { return font_; }
    void setFont(Ref<const BitmapFont> font);

    TextAlign align() const { return align_; }
    void setAlign(TextAlign align) { align_ = align; }

    // Above 0, the width at which lines wrap and the least width and height of the box. A change
    // is used by the next layout: of another text, size, font or spacing.
    double maxWidth() const { return maxWidth_; }
    void setMaxWidth(double width) { maxWidth_ = width; }
    double maxHeight() const { return maxHeight_; }
    void setMaxHeight(double height) { maxHeight_ = height; }

    /// In the font's pixels: what is added to each advance, and the blank's advance.
    void setSpacing(double charSpacing, std::optional<double> spaceWidth);

    const GlyphLayout& layout() const { return layout_; }

    /// Where a glyph of the layout is drawn, in the string's own coordinates, and in what colour.
    Bounds boxOf(const GlyphLayout::Quad& quad) const;
    const Color& colorOf(const GlyphLayout::Quad& quad) const;

    std::optional<Bounds> localBounds() const override { return centeredBox(box_); }
    void draw(Canvas& canvas) const override;
    std::vector<Description> describe() const override;
    /// The whole box, not only the glyphs.
    bool covers(Vec2 localPoint) const override {
        return DisplayObject::covers(localPoint);  // NOLINT(bugprone-parent-virtual-call)
    }

private:
    void layOut();

    Ref<const BitmapFont> font_;
    std::string text_;
    double fontSize_;
    TextAlign align_;
    double maxWidth_;
    double maxHeight_;
    CharacterColors colorForCharacter_;
    GlyphLayout::Options options_;
    GlyphLayout layout_;
    Size box_;  ///< Of the last layout.
};

namespace glyphfont {

inline Ref<BitmapString> newString(Ref<const BitmapFont> font, const TextObject::Params& params) {
    return make<BitmapString>(std::move(font), params);
}

}  // namespace glyphfont
}  // namespace qv
