#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/art/Kit.hpp"
#include "bake/rig/Description.hpp"

namespace bake {

/// A cut-out in a sheet, and where its centre lies from its pivot, with y pointing up.
struct Piece {
    std::string attachmentName;
    double x = 0;
    double y = 0;

    bool operator==(const Piece&) const = default;
};

/// A rig's drawings, drawn with the values of one skin.
struct SkinArt {
    std::string name;
    Scope values;
    std::map<std::string, Piece> pieces;  ///< By the id of the cut-out.
};

struct RigArt {
    std::vector<SkinArt> skins;   ///< At least one.
    std::vector<Drawing> frames;  ///< A cut-out that is the same in several skins is here once.
};

/// Draws the cut-outs of `files` for each of `skins`, a record of the values that each starts the
/// kit with. Attachments are named after `sheet`. With `trim`, each frame is the whole drawing,
/// trimmed in the sheet, rather than what the cut-out covers.
RigArt drawRig(const std::vector<Path>& kitFiles, const std::vector<Path>& files,
               const Description& skins, const std::string& sheet, bool trim = false);

}  // namespace bake
