#pragma once

#include <optional>

#include "engine/base/Geometry.hpp"

namespace engine {

/// An affine map, from (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static constexpr Transform translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static constexpr Transform scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Transform placing(Vec2 position, double degrees = 0, Vec2 scale = {1, 1});

    /// Maps the first box, which is not empty, onto the second.
    static Transform between(const Bounds& from, const Bounds& to);

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box round the mapped corners.
    Bounds apply(const Bounds& box) const;

    /// Nothing when the map flattens the plane.
    std::optional<Transform> inverse() const;

    /// Whether upright boxes stay upright.
    bool upright() const;

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    bool operator==(const Transform&) const = default;
};

/// A box of that size with its centre on the origin.
constexpr Bounds centeredBox(Size size) {
    return {-size.width / 2, -size.height / 2, size.width / 2, size.height / 2};
}

}  // namespace engine
