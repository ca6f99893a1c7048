#pragma once

#include <cstdint>

#include "bake/core/Job.hpp"

namespace bake {

/// How a bitmap font is made from a typeface. Lengths are shares of the text's size.
struct FontDesign {
    Path name;  ///< In the resource folder, without an ending.
    Path typeface;
    int sharpestSize = 20;  ///< The text size that shows its page pixel for pixel.
    double em = 1;
    double lineHeight = 1.15;
    double tracking = 0;  ///< Extra room after every letter.
    double outline = 0;   ///< How far the ink reaches beyond a letter.
    double drop = 0;      ///< How much further it reaches downwards.
    std::uint32_t colour = 0xFFFFFF;
};

/// Writes the font's ".fnt" file and the three variants of its page. The file measures in pixels
/// of the finest variant, so that whole numbers space the letters evenly.
void writeBitmapFont(const Output& output, const FontDesign& design);

}  // namespace bake
