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

}  // namespace bake
