#pragma once

#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Where a sliding fill waits: its own length from its place, on the side that it comes from. Only
/// the signs of the orientation count.
constexpr Vec2 fillStartShift(Vec2 orientation, Size fill) {
    const auto against = [](double direction) { return (direction < 0) - (direction > 0); };
    return {against(orientation.x) * fill.width, against(orientation.y) * fill.height};
}

}  // namespace qv
