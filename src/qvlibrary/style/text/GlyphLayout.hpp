#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "qvlibrary/style/text/BitmapFont.hpp"

namespace qv {

/// Where the glyphs of a text lie, broken into lines that all start at x = 0. Laying out another
/// text reuses its storage.
class GlyphLayout {
public:
    struct Options {
        double scale = 1;                  ///< Content units to a pixel of the font.
        double maxWidth = 0;               ///< Above 0: the width at which lines wrap.
        double charSpacing = 0;            ///< Added to each advance, in the font's pixels.
        std::optional<double> spaceWidth;  ///< In place of the blank's own advance.
    };

    struct Quad {
        const BitmapFont::Glyph* glyph = nullptr;
        Bounds box;
        int line = 0;
        int endByte = 0;  ///< The length of the text up to and including this character.
    };

    void layOut(std::string_view text, const BitmapFont& font, const Options& options);

    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<double>& lineWidths() const { return lineWidths_; }

    /// Of the block of lines, whose top is at y = 0.
    Size size() const { return size_; }

private:
    class Typesetter;

    std::vector<Quad> quads_;
    std::vector<double> lineWidths_;
    Size size_;
};

}  // namespace qv
