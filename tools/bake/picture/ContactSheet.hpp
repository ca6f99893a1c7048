#pragma once

#include <string>

#include "bake/core/Files.hpp"

namespace bake {

struct ContactSheetOptions {
    Path sheet;  ///< The ".json" file of a baked sheet.
    Path output;
    std::string only;  ///< A regular expression to find in the names of the frames shown.
    int zoom = 2;
};

/// Lays the frames of a baked sheet out in rows, each on its bounds and over its name and size.
void writeContactSheet(const ContactSheetOptions& options);

}  // namespace bake
