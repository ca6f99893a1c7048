#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/core/Job.hpp"
#include "bake/picture/Bitmap.hpp"
#include "bake/picture/Packing.hpp"

namespace bake {

/// One named image, as a whole SVG document whose size is in base pixels.
struct Drawing {
    std::string name;
    std::string svg;
    bool trim = false;  ///< Cut its transparent border away, and record the untrimmed size.
    Path source;        ///< The file to blame if it is broken.
};

/// Images in one picture at the finest scale, and their places in base pixels.
struct Atlas {
    Bitmap picture;
    Packing packing;
};

/// Packs images that were drawn at the finest scale, into a picture of the size given in base
/// pixels or else of the packer's choice. Their edges are extruded, so that they show neither seams
/// nor their neighbours when they are stretched or tiled.
Atlas makeAtlas(const std::vector<Bitmap>& images, std::optional<Size> size = std::nullopt);

/// Writes the three pictures and the ".json" data of the sheet `name`, which is a path without an
/// ending, such as "assets/Medals/Medals-sheet", at the size given or else of the packer's choice.
void writeSheet(const Output& output, const std::string& name, const std::vector<Drawing>& drawings,
                std::optional<Size> size = std::nullopt);

}  // namespace bake
