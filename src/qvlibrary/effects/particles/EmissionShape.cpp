/*
 * The constructor turns the segments into a chain of corners starting at the origin, and
 * pickOutlet chooses a random line and a point on it.
 */
#include "qvlibrary/effects/particles/EmissionShape.hpp"

#include "engine/base/Random.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/effects/particles/Directions.hpp"

namespace qv {

EmissionShape::EmissionShape(Params params) : params_(std::move(params)) {
    for (const Segment& segment : params_.lines) {
        const Vec2 from = corners_.back();
        // Segment angles count from the x axis but unit counts from straight up, hence the 90:
        // angle 0 gives (1, 0).
        const Vec2 to = from + directions::unit(segment.angle + 90) * segment.length;
        corners_.push_back(to);
        if (params_.visible) add<Line>(from.x, from.y, to.x, to.y)->setStrokeColor({1, 1, 0});
    }
}

EmissionShape::Outlet EmissionShape::pickOutlet() const {
    if (params_.lines.empty()) return {};
    auto& random = require<Random>();
    const int index = random.between(0, static_cast<int>(params_.lines.size()) - 1);
    // With cornersOnly the outlet is the line's first corner, so the chain's final corner is not
    // chosen.
    const double along = params_.cornersOnly ? 0 : random.uniform();
    // Read from straight up, the line's own angle is already perpendicular to it: a line at 0 runs
    // right, and direction 0 points up.
    return {corners_[index] + (corners_[index + 1] - corners_[index]) * along,
            params_.useEmitterRotation ? 0 : params_.lines[index].angle};
}

}  // namespace qv
