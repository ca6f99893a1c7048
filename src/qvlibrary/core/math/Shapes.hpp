#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/base/Numbers.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

constexpr double kRadiansToDegrees = toDegrees(1);
constexpr double kDegreesToRadians = toRadians(1);

inline double vectorNorm(Vec2 vector) {
    return vector.length();
}

/// The same direction at length 1; the zero vector stays as it is.
Vec2 normalizeVector(Vec2 vector);

/// A positive angle turns clockwise on the screen.
Vec2 rotateVector(Vec2 vector, double radians);

inline double distanceBetweenTwoPoints(Vec2 first, Vec2 second) {
    return (first - second).length();
}

/// Edges count as inside. A triangle whose corners lie on one line holds no point.
bool pPointInTriangle(Vec2 point, Vec2 t1, Vec2 t2, Vec2 t3);

/// The corners go in order round the quadrilateral.
bool pPointInRect(Vec2 point, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4);

/// The circle itself counts as outside.
bool pPointInCircle(Vec2 point, Vec2 center, double radius);

/// Where the point projects on the line: 0 at `from`, 1 at `to`.
double closestPointOnLineU(Vec2 point, Vec2 from, Vec2 to);

Vec2 closestPointOnLineSegment(Vec2 point, Vec2 from, Vec2 to);
double distanceToLineSegment(Vec2 point, Vec2 from, Vec2 to);

/// The distance to the nearest edge, from inside too.
double distanceToBox(Vec2 point, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight);
double distanceToRect(Vec2 point, const Bounds& rect);

/// Rects that only touch intersect.
constexpr bool rectIntersectsRect(const Bounds& first, const Bounds& second) {
    return first.overlaps(second);
}

}  // namespace qv
