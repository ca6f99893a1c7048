#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Geometry.hpp"

namespace engine {

/// Two parts meet when each one's mask has the other's category. A shared group overrules that:
/// a positive one always meets, a negative one never.
struct CollisionFilter {
    std::uint16_t categoryBits = 1;
    std::uint16_t maskBits = 0xFFFF;
    std::int16_t groupIndex = 0;
};

/// One piece of a body, round the position of its object. With neither a shape nor a radius it is
/// the object's bounding rectangle.
struct BodyPart {
    std::vector<Vec2> shape;  ///< A convex polygon of 3 to 8 corners.
    std::optional<double> radius;
    double density = 1;
    double friction = 0.3;
    double bounce = 0.2;
    bool isSensor = false;  ///< It has its mass and reports overlaps, but stops nothing.
    CollisionFilter filter;
};

/// The corners of a box, as a shape.
inline std::vector<Vec2> cornersOf(const Bounds& box) {
    return {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
}

}  // namespace engine
