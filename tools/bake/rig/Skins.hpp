#pragma once

#include "bake/rig/RigArt.hpp"

namespace bake {

/// The name of the cut-outs that a slot shows: its "layer", or its own name without a side.
std::string layerOf(const Description& slot);

/// The "skins" of a skeleton file. What is the same in all of them goes into the default skin.
Description writeSkins(const Description& skeleton, const RigArt& art);

}  // namespace bake
