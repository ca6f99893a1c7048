/*
 * Tests whether points lie in shapes and measures distances to them, building each larger shape
 * from simpler ones. A quadrilateral is tested as triangles, and a box's distance is the least of
 * four segment distances. Those project the point onto the line and clamp the result to the
 * segment's ends.
 */
#include "qvlibrary/core/math/Shapes.hpp"

namespace qv {
namespace {

double dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

}  // namespace

// The zero vector is left out of the division, which would give NaN.
Vec2 normalizeVector(Vec2 vector) {
    const double length = vector.length();
    return length > 0 ? vector / length : vector;
}

Vec2 rotateVector(Vec2 vector, double radians) {
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

bool pPointInTriangle(Vec2 point, Vec2 t1, Vec2 t2, Vec2 t3) {
    const Vec2 e0 = t3 - t1;
    const Vec2 e1 = t2 - t1;
    const Vec2 e2 = point - t1;

    // The barycentric coordinates are left multiplied by their denominator, so that no rounding
    // moves a point off an edge.
    const double whole = dot(e0, e0) * dot(e1, e1) - dot(e0, e1) * dot(e0, e1);
    const double u = dot(e1, e1) * dot(e0, e2) - dot(e0, e1) * dot(e1, e2);
    const double v = dot(e0, e0) * dot(e1, e2) - dot(e0, e1) * dot(e0, e2);
    // For corners (0,0), (4,0), (0,4) and the point (1,1), `whole` is 256 and `u` and `v` are 64
    // each, so the point is inside.
    return whole > 0 && u >= 0 && v >= 0 && u + v <= whole;
}

// The diagonal from `r1` to `r3` cuts a convex shape into the first two triangles, which cover it
// whole.
bool pPointInRect(Vec2 point, Vec2 r1, Vec2 r2, Vec2 r3, Vec2 r4) {
    return pPointInTriangle(point, r1, r2, r3) || pPointInTriangle(point, r1, r3, r4) ||
           pPointInTriangle(point, r2, r3, r4);
}

bool pPointInCircle(Vec2 point, Vec2 center, double radius) {
    return distanceBetweenTwoPoints(point, center) < radius;
}

// The result is not limited to the segment: (15,3) against (0,0) to (10,0) gives 1.5. Equal ends
// give 0 instead of dividing by zero.
double closestPointOnLineU(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    return from == to ? 0 : dot(point - from, line) / dot(line, line);
}

// Clamping moves a projection beyond an end to that end, so 1.5 becomes 1 and gives `to`.
Vec2 closestPointOnLineSegment(Vec2 point, Vec2 from, Vec2 to) {
    return from + (to - from) * std::clamp(closestPointOnLineU(point, from, to), 0.0, 1.0);
}

double distanceToLineSegment(Vec2 point, Vec2 from, Vec2 to) {
    return distanceBetweenTwoPoints(point, closestPointOnLineSegment(point, from, to));
}

// The corners go row by row, not round the box as in `pPointInRect`; passed in round order, two of
// the segments would be diagonals.
double distanceToBox(Vec2 point, Vec2 topLeft, Vec2 topRight, Vec2 bottomLeft, Vec2 bottomRight) {
    return std::min({distanceToLineSegment(point, topLeft, topRight),
                     distanceToLineSegment(point, bottomLeft, bottomRight),
                     distanceToLineSegment(point, topLeft, bottomLeft),
                     distanceToLineSegment(point, topRight, bottomRight)});
}

double distanceToRect(Vec2 point, const Bounds& rect) {
    return distanceToBox(point, {rect.xMin, rect.yMin}, {rect.xMax, rect.yMin},
                         {rect.xMin, rect.yMax}, {rect.xMax, rect.yMax});
}

}  // namespace qv
