/*
 * Builds, applies and inverts affine maps as plain values, without shared state.
 */
#include "engine/display/Transform.hpp"

#include "engine/base/Numbers.hpp"

namespace engine {

Transform Transform::placing(Vec2 position, double degrees, Vec2 scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Transform Transform::between(const Bounds& from, const Bounds& to) {
    const double x = to.width() / from.width();
    const double y = to.height() / from.height();
    return {x, 0, 0, y, to.xMin - from.xMin * x, to.yMin - from.yMin * y};
}

Bounds Transform::apply(const Bounds& box) const {
    const Vec2 center = apply(box.center());
    // Half the extents of the result. A box of 4 by 2 turned by 90 degrees has a and d near 0 and
    // b and c of size 1, so x is 1 and y is 2.
    const double x = (std::abs(a * box.width()) + std::abs(c * box.height())) / 2;
    const double y = (std::abs(b * box.width()) + std::abs(d * box.height())) / 2;
    return {center.x - x, center.y - y, center.x + x, center.y + y};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = a * d - b * c;
    // Refuses a determinant that is zero, subnormal, infinite or not a number, before anything is
    // divided by it.
    if (!std::isnormal(determinant)) return std::nullopt;
    const Transform linear{d / determinant, -b / determinant, -c / determinant, a / determinant};
    // The move is undone first, then the linear part.
    return linear * translation({-tx, -ty});
}

bool Transform::upright() const {
    constexpr double kTiny = 1e-9;
    // Quarter turns count too: they swap the axes but keep edges parallel to them.
    return std::abs(b) + std::abs(c) < kTiny || std::abs(a) + std::abs(d) < kTiny;
}

}  // namespace engine
