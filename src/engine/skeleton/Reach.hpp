#pragma once

#include "engine/base/Geometry.hpp"

namespace engine {

/// The rotations of a limb's two bones, each against its parent, in degrees.
struct LimbAngles {
    double upper = 0;
    double lower = 0;
};

/// Turns a limb that starts at the origin so that it ends on `target`, or points there if it is too
/// short. `upper` and `lower` lead from each bone's start to its end while it is not turned.
LimbAngles solveReach(Vec2 upper, Vec2 lower, Vec2 target, bool bendsAnticlockwise);

}  // namespace engine
