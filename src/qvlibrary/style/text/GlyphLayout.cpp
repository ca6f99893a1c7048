#include "qvlibrary/style/text/GlyphLayout.hpp"

#include <algorithm>

#include "engine/display/Transform.hpp"

namespace qv {

/// Gathers glyphs into words and words into lines. A word is placed, and measured, by the box round
/// its glyphs; a line's box also holds a filler one unit wide, which gives an empty line its
/// height.
class GlyphLayout::Typesetter {
public:
    Typesetter(GlyphLayout& layout, const BitmapFont& font, const Options& options)
        : layout_(layout), font_(font), options_(options), scale_(options.scale) {}

    void set(std::string_view text) {
        const auto length = text.size();
        while (!text.empty()) {
            const char32_t code = takeCharacter(text);
            if (code == ' ' || code == '\n') {
                addBreak(code);
            } else {
                addCharacter(code, static_cast<int>(length - text.size()));
            }
        }
        if (overflows()) closeLine();
        closeWord();
        closeLine();
    }

private:
    void addBreak(char32_t code) {
        const auto* blank = font_.find(code);
        pen_ += options_.spaceWidth.value_or(blank ? blank->xadvance : 0) * scale_;
        previous_ = code;
        if (lineHasWords_ && overflows()) closeLine();
        closeWord();
        if (code == '\n') closeLine();
    }

    void addCharacter(char32_t code, int endByte) {
        const auto* glyph = font_.find(code);
        if (!glyph) return;
        if (glyph->page) {
            if (word_ && overflows(glyph->box.width() * scale_)) {
                if (!lineHasWords_) closeWord();  // Too wide for a whole line, so it is split.
                closeLine();
            }
            if (previous_) pen_ += font_.kerning(*previous_, code) * scale_;
            const Bounds box = Transform{.a = scale_, .d = scale_, .tx = pen_}.apply(glyph->box);
            layout_.quads_.push_back({.glyph = glyph, .box = box, .endByte = endByte});
            word_ = word_ ? word_->united(box) : box;
            previous_ = code;
        }
        pen_ += (glyph->xadvance + font_.outline / 2 + options_.charSpacing) * scale_;
    }

    /// Whether the line has no room for the word and that much more. The gap is not counted.
    bool overflows(double more = 0) const {
        const double wordWidth = word_ ? word_->width() : 0;
        return options_.maxWidth > 0 && line_.width() + wordWidth + more > options_.maxWidth;
    }

    void closeWord() {
        if (word_) {
            // A word whose glyphs all lie below the baseline has its top lifted to it.
            const double lift = std::min(0.0, font_.base * scale_ - word_->yMin);
            const auto shift = Transform::translation({wordX_ - word_->xMin, lift});
            for (Quad& quad : std::span(layout_.quads_).subspan(wordStart_)) {
                quad.box = shift.apply(quad.box);
            }
            line_ = line_.united(shift.apply(*word_));
        }
        lineHasWords_ = true;
        word_.reset();
        wordStart_ = layout_.quads_.size();
        wordX_ += std::exchange(pen_, 0);
    }

    /// A word that is still open goes on to the next line.
    void closeLine() {
        const int index = static_cast<int>(layout_.lineWidths_.size());
        const double top = index * font_.lineHeight * scale_;
        const auto shift = Transform::translation({0, top - line_.yMin});
        for (Quad& quad : std::span(layout_.quads_).subspan(lineStart_, wordStart_ - lineStart_)) {
            quad.box = shift.apply(quad.box);
            quad.line = index;
        }
        layout_.lineWidths_.push_back(line_.width());
        layout_.size_ = {std::max(layout_.size_.width, line_.width()),
                         std::max(layout_.size_.height, top + line_.height())};
        line_ = filler_;
        lineHasWords_ = false;
        lineStart_ = wordStart_;
        wordX_ = 0;
    }

    GlyphLayout& layout_;
    const BitmapFont& font_;
    const Options& options_;
    const double scale_;
    const Bounds filler_{0, scale_* font_.lineFillerY, 1, scale_*(font_.lineFillerY + font_.size)};

    Bounds line_ = filler_;
    bool lineHasWords_ = false;
    std::size_t lineStart_ = 0;
    std::optional<Bounds> word_;
    std::size_t wordStart_ = 0;
    double wordX_ = 0;
    double pen_ = 0;  ///< From the word's start.
    std::optional<char32_t> previous_;
};

void GlyphLayout::layOut(std::string_view text, const BitmapFont& font, const Options& options) {
    quads_.clear();
    lineWidths_.clear();
    size_ = {};
    Typesetter(*this, font, options).set(text);
}

}  // namespace qv
