#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/display/Texture.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A font drawn from pictures of its characters. All lengths are in the font's own pixels.
struct BitmapFont {
    struct Page {
        /// The picture that is sharpest at that many screen pixels to a pixel of the font. Texts
        /// come in all sizes, so the screen's own variant would blur large ones and fray small
        /// ones.
        const Texture& pictureFor(double magnification) const;

        Size size;
        std::vector<Ref<const Texture>> variants;  ///< From the smallest to the largest.
    };

    struct Glyph {
        Ref<const Page> page;  ///< Null for a blank.
        Bounds uv;
        Bounds box;  ///< From the pen, and from the line's top.
        double xadvance = 0;
    };

    /// Null when the font lacks the character.
    const Glyph* find(char32_t code) const;
    double kerning(char32_t first, char32_t second) const;

    double base = 0;  ///< From a line's top to its baseline.
    double lineHeight = 0;
    double size = 0;         ///< The height that even an empty line takes.
    double lineFillerY = 0;  ///< Where that height begins.
    double outline = 0;      ///< Half of it is added to every advance.
    std::unordered_map<char32_t, Glyph> chars;
    std::unordered_map<char32_t, std::unordered_map<char32_t, double>> kernings;
};

/// Takes the first character off a UTF-8 text that is not empty. A broken one gives 0.
char32_t takeCharacter(std::string_view& text);

namespace glyphfont {

/// Reads a ".fnt" file of the resources, whose pictures lie beside it; `path` is empty or ends in
/// "/". Null when it declares no character. Throws when it, or a page, is missing or damaged.
Ref<const BitmapFont> load(const std::string& fntFile, const std::string& path = "");

/// As `load`, from the file's text.
Ref<const BitmapFont> parse(std::string_view description, const std::string& path = "");

}  // namespace glyphfont
}  // namespace qv
