#pragma once

#include <vector>

#include "bake/picture/Bitmap.hpp"

namespace bake {

struct Packing {
    Size size;
    std::vector<Rect> places;  ///< In the order of the sizes given.
};

/// Fits rectangles into a small picture, each with `margin` free units of its own on every side.
/// Throws if the picture would have a side longer than `longestSide`.
Packing pack(const std::vector<Size>& sizes, int margin, int longestSide);

/// As `pack`, but into a picture of exactly the size given, whose width the rectangles fill from
/// the top, the tallest first or, where those do not fit, the widest first. Throws if neither fits.
Packing packInto(const std::vector<Size>& sizes, int margin, Size picture);

}  // namespace bake
