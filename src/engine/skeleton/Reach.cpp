/*
 * Solves a limb as a triangle of its two bone lengths and the distance to the target.
 */
#include "engine/skeleton/Reach.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

LimbAngles solveReach(Vec2 upper, Vec2 lower, Vec2 target, bool bendsAnticlockwise) {
    const double a = std::hypot(upper.x, upper.y);
    const double b = std::hypot(lower.x, lower.y);
    const double distance = std::hypot(target.x, target.y);
    // Without two lengths there is no triangle, and both angles stay 0.
    if (a * b == 0) return {};

    // Clamping stretches the limb towards a target too far away and folds it for one too near.
    // Lengths 1 and 1 at a squared distance of 2 give 0, a bend of 90 degrees.
    const double cosine = std::clamp((distance * distance - a * a - b * b) / (2 * a * b), -1., 1.);
    const double bend = bendsAnticlockwise ? std::acos(cosine) : -std::acos(cosine);
    const double aim =
        std::atan2(target.y, target.x) - std::atan2(b * std::sin(bend), a + b * cosine);

    const double upperAtRest = std::atan2(upper.y, upper.x);
    const double lowerAtRest = std::atan2(lower.y, lower.x);
    constexpr double kDegrees = 180 / std::numbers::pi;
    return {(aim - upperAtRest) * kDegrees, (bend + upperAtRest - lowerAtRest) * kDegrees};
}

}  // namespace engine
