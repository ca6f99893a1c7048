#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Numbers.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// The particle system measures directions in degrees, clockwise from straight up.
namespace qv::directions {

inline Vec2 unit(double degrees) {
    return {std::sin(toRadians(degrees)), -std::cos(toRadians(degrees))};
}

/// An offset of nothing points to the right.
inline double of(Vec2 offset) {
    return toDegrees(std::atan2(offset.y, offset.x)) + 90;
}

}  // namespace qv::directions
