/*
 * Carries a bone's points and pose from its parent into the world, and blends angles the short way
 * round.
 */
#include "engine/skeleton/Bone.hpp"

#include <cmath>
#include <numbers>

namespace engine {

Vec2 Bone::toWorld(double x, double y) const {
    const double angle = worldRotation * std::numbers::pi / 180;
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    const double right = x * worldScaleX * cosine - y * worldScaleY * sine;
    const double up = x * worldScaleX * sine + y * worldScaleY * cosine;
    return {worldX + (worldFlipX ? -right : right), worldY + (worldFlipY ? -up : up)};
}

// The parent must have been placed before, since its world values are read here.
void Bone::place(const Bone& parent, const BonePose& local) {
    const Vec2 origin = parent.toWorld(local.x, local.y);
    worldX = origin.x;
    worldY = origin.y;
    worldScaleX = parent.worldScaleX * local.scaleX;
    worldScaleY = parent.worldScaleY * local.scaleY;
    // Two mirrors on the same axis cancel out.
    worldFlipX = parent.worldFlipX != local.flipX;
    worldFlipY = parent.worldFlipY != local.flipY;

    // Seen from inside a mirror, the parent has turned the other way.
    const double inherited = data->inheritRotation ? parent.worldRotation : 0;
    worldRotation = (local.flipX != local.flipY ? -inherited : inherited) + local.rotation;
}

double blendAngle(double from, double to, double weight) {
    // The remainder lies between -180 and 180: halfway from 350 to 10 is 360, not 180. The result
    // is not wrapped.
    return weight >= 1 ? to : from + std::remainder(to - from, 360.0) * weight;
}

}  // namespace engine
