#pragma once

#include <string>

#include "bake/core/Job.hpp"
#include "bake/picture/Bitmap.hpp"

namespace bake {

/// Everything is drawn once, at the scale of the finest variant.
constexpr int kFinestScale = 4;

/// Writes `name` with "-ipadhd.png" behind from `finest`, with "-ipad.png" at half its size and
/// with ".png" at a quarter.
void writeVariants(const Output& output, const std::string& name, const Bitmap& finest);

}  // namespace bake
