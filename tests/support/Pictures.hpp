#pragma once

#include <string>
#include <vector>

#include "engine/display/ImageSheet.hpp"

/// Small pictures for tests, written to the temporary directory.
namespace support {

/// A PNG of upright stripes of equal width, one for each colour.
void writeStripes(const std::string& file, engine::PixelSize size,
                  const std::vector<engine::Color>& colors);

/// A sheet of three plain frames of 10 by 10: "red", "green" and "blue". A fourth, "trimmed", is
/// green and lies in the bottom right corner of an image of 30 by 20.
engine::Ref<engine::ImageSheet> makeColorSheet();

}  // namespace support
