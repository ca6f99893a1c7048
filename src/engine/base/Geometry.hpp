/*
 * Plain value types for points, sizes and upright boxes, whose operations give new values and
 * check nothing. Boxes keep their edges rather than a corner and a size, so uniting and
 * intersecting are only minima and maxima. Nothing forces a minimum to lie below its maximum: an
 * inverted box is how "nothing in common" is expressed, and `empty` is the test for it.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// A point or an offset. On the screen it is in content units, and y points down.
struct Vec2 {
    double x = 0;
    double y = 0;

    double length() const { return std::hypot(x, y); }

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double by) { return {a.x / by, a.y / by}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

/// An upright box.
struct Bounds {
    double xMin = 0;
    double yMin = 0;
    double xMax = 0;
    double yMax = 0;

    constexpr double width() const { return xMax - xMin; }
    constexpr double height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }

    // All four edges belong to the box, so a point on the border between two adjoining boxes is in
    // both.
    constexpr bool contains(Vec2 point) const {
        return point.x >= xMin && point.x <= xMax && point.y >= yMin && point.y <= yMax;
    }

    // Touching is enough: boxes spanning x from 0 to 10 and from 10 to 20 overlap, although their
    // intersection is `empty`.
    constexpr bool overlaps(const Bounds& other) const {
        return xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax && other.yMin <= yMax;
    }

    // An empty box is not skipped: a default one counts as the point (0, 0), so uniting it with
    // {5, 5, 9, 9} gives {0, 0, 9, 9}.
    constexpr Bounds united(const Bounds& other) const {
        return {std::min(xMin, other.xMin), std::min(yMin, other.yMin), std::max(xMax, other.xMax),
                std::max(yMax, other.yMax)};
    }

    /// What the two have in common, which may be `empty`.
    constexpr Bounds intersected(const Bounds& other) const {
        // Boxes that lie apart give an inverted result: x from 0 to 10 and from 20 to 30 gives
        // `xMin` 20, `xMax` 10 and a width of -10. Test `empty` before using the size.
        return {std::max(xMin, other.xMin), std::max(yMin, other.yMin), std::min(xMax, other.xMax),
                std::min(yMax, other.yMax)};
    }

    // A box without width or height is empty too, and the negated form makes one with a NaN edge
    // empty as well.
    constexpr bool empty() const { return !(xMin < xMax && yMin < yMax); }

    bool operator==(const Bounds&) const = default;
};

}  // namespace engine
