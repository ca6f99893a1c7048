#pragma once

#include <string>
#include <string_view>

#include "bake/picture/Bitmap.hpp"

namespace bake {

/// The private chunk of the game's pictures. It is ancillary, so that any reader may skip it, and
/// not safe to copy, so that an editor drops it. It holds the number of rows in each IDAT chunk,
/// as four bytes, high first; it says that the colours are premultiplied, and that each IDAT
/// chunk inflates on its own.
inline constexpr std::string_view kBandsChunk = "prEM";

/// Rows in each IDAT chunk of the game's pictures.
constexpr int kBandRows = 32;

/// A PNG file that the game reads band by band on several cores, and draws as it comes: 8-bit
/// RGBA, its colours premultiplied as the game premultiplies them, rows unfiltered, and the
/// compression started afresh at each chunk of `kBandRows` rows.
std::string gamePng(const Bitmap& bitmap);

/// Reads a PNG file, in the game's form or any other, as Cairo keeps pixels. Throws when it is
/// no PNG.
Bitmap readPng(std::string_view bytes);

}  // namespace bake
