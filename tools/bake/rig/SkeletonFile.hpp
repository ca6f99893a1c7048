#pragma once

#include "bake/rig/RigArt.hpp"

namespace bake {

/// The skeleton file for a skeleton's description, its record of "poses" and "animations", and a
/// list of looks, which become the animations "type1" and so on. The first look is worn in the
/// setup pose.
Description writeSkeleton(const Description& skeleton, const Description& motion,
                          const Description& looks, const RigArt& art);

}  // namespace bake
