#pragma once

#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The axis along which a row or a column runs.
enum class LayoutAxis { horizontal, vertical };

constexpr LayoutAxis crossAxis(LayoutAxis axis) {
    return axis == LayoutAxis::horizontal ? LayoutAxis::vertical : LayoutAxis::horizontal;
}

constexpr double along(LayoutAxis axis, Vec2 vector) {
    return axis == LayoutAxis::horizontal ? vector.x : vector.y;
}

constexpr double along(LayoutAxis axis, Size size) {
    return axis == LayoutAxis::horizontal ? size.width : size.height;
}

/// The vector of that length on the axis.
constexpr Vec2 onAxis(LayoutAxis axis, double length) {
    return axis == LayoutAxis::horizontal ? Vec2{length, 0} : Vec2{0, length};
}

/// The left or the top edge.
constexpr double nearEdge(LayoutAxis axis, const Bounds& box) {
    return axis == LayoutAxis::horizontal ? box.xMin : box.yMin;
}

/// The right or the bottom edge.
constexpr double farEdge(LayoutAxis axis, const Bounds& box) {
    return axis == LayoutAxis::horizontal ? box.xMax : box.yMax;
}

}  // namespace qv
