#pragma once

#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The axis along which a row or a column runs.
enum class Orientation { horizontal, vertical };

constexpr Orientation crossAxis(Orientation axis) {
    return axis == Orientation::horizontal ? Orientation::vertical : Orientation::horizontal;
}

constexpr double along(Orientation axis, Vec2 vector) {
    return axis == Orientation::horizontal ? vector.x : vector.y;
}

constexpr double along(Orientation axis, Size size) {
    return axis == Orientation::horizontal ? size.width : size.height;
}

/// The vector of that length on the axis.
constexpr Vec2 onAxis(Orientation axis, double length) {
    return axis == Orientation::horizontal ? Vec2{length, 0} : Vec2{0, length};
}

/// The left or the top edge.
constexpr double nearEdge(Orientation axis, const Bounds& box) {
    return axis == Orientation::horizontal ? box.xMin : box.yMin;
}

/// The right or the bottom edge.
constexpr double farEdge(Orientation axis, const Bounds& box) {
    return axis == Orientation::horizontal ? box.xMax : box.yMax;
}

}  // namespace qv
