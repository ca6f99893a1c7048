/*
 * Turns a chain of points into quads. The constructor drops repeated points, makes a closed
 * outline clockwise, cuts it into pieces and then finds a normal for each point. `fill` and
 * `stroke` only read these and append to the caller's list, building soft edges from bands between
 * two rings, each a copy of the outline shifted along the normals.
 */
#include "engine/display/Outline.hpp"

#include <numeric>

namespace engine {
namespace {

/// How many times its half-width a stroke may reach out at a sharp corner.
constexpr double kMiterLimit = 4;

double cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool samePoint(Vec2 a, Vec2 b) {
    return (a - b).length() < 1e-6;
}

// The sum is twice the signed area, positive for clockwise points where y runs down, as in (0, 0),
// (1, 0), (1, 1).
bool isClockwise(const std::vector<Vec2>& points) {
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        area += cross(points[i], points[(i + 1) % points.size()]);
    }
    return area >= 0;
}

// Points outwards only on a clockwise outline. The two points must differ, or the length divided
// by is 0.
Vec2 normalOf(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2{along.y, -along.x} / along.length();
}

/// Whether the corner at `b` can be cut off without taking another of those `left` with it.
bool isEar(Vec2 a, Vec2 b, Vec2 c, const std::vector<Vec2>& points,
           const std::vector<std::size_t>& left) {
    // A negative cross product means that the corner bends inwards. A straight one passes, so
    // points along an edge can be cut off too.
    if (cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](std::size_t index) {
        const Vec2 p = points[index];
        return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
               cross(a - c, p - c) >= 0;
    });
}

}  // namespace

Outline::Outline(std::vector<Vec2> points, Form form) : points_(std::move(points)), form_(form) {
    points_.erase(std::unique(points_.begin(), points_.end(), samePoint), points_.end());
    if (points_.empty()) return;
    bounds_ = {points_[0].x, points_[0].y, points_[0].x, points_[0].y};
    for (const Vec2 point : points_) {
        bounds_ = bounds_.united({point.x, point.y, point.x, point.y});
    }
    if (form_ != Form::open) {
        // A closing copy of the first point would make an edge of no length.
        if (samePoint(points_.front(), points_.back())) points_.pop_back();
        if (!isClockwise(points_)) std::ranges::reverse(points_);
        triangulate();
    }
    if (points_.size() > 1) findNormals();
}

void Outline::findNormals() {
    const std::size_t count = points_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const bool first = form_ == Form::open && i == 0;
        const bool last = form_ == Form::open && i == count - 1;
        const Vec2 previous = points_[(i + count - 1) % count];
        const Vec2 next = points_[(i + 1) % count];
        const Vec2 before = first ? normalOf(points_[i], next) : normalOf(previous, points_[i]);
        const Vec2 after = last ? before : normalOf(points_[i], next);
        const Vec2 mean = (before + after) / 2;
        const double length = mean.length();
        // Dividing by the length twice keeps both edges at full distance: normals (0, -1) and (1,
        // 0) have the mean (0.5, -0.5) and give (1, -1). The limit caps the result's length at 4,
        // and edges that double back, whose mean vanishes, use the first normal.
        normals_.push_back(length < 1e-6 ? before
                                         : mean * (std::min(1 / length, kMiterLimit) / length));
    }
}

void Outline::triangulate() {
    if (form_ == Form::convex) {
        // Each quad covers two triangles of a fan round point 0. Five points give 0, 1, 2, 3 and
        // then 0, 3, 4, 4, whose repeated point leaves a triangle.
        for (std::size_t i = 1; i + 1 < points_.size(); i += 2) {
            pieces_.push_back({0, i, i + 1, std::min(i + 2, points_.size() - 1)});
        }
        return;
    }
    std::vector<std::size_t> left(points_.size());
    std::iota(left.begin(), left.end(), 0);
    // An outline that crosses itself runs out of ears.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const std::size_t a = left[(at + left.size() - 1) % left.size()];
        const std::size_t c = left[(at + 1) % left.size()];
        if (isEar(points_[a], points_[left[at]], points_[c], points_, left)) {
            pieces_.push_back({a, left[at], c, c});
            // `at` now names the following point, so it is not advanced. A full round of misses
            // ends the loop with the rest left unfilled.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
}

Vertex Outline::on(const Ring& ring, std::size_t point) const {
    const Vec2 normal = normals_[point];
    return {
        .position = points_[point] + Vec2{normal.x * ring.distance.x, normal.y * ring.distance.y},
        .color = ring.color};
}

void Outline::band(const Ring& inner, const Ring& outer, std::vector<Vertex>& quads) const {
    // Rings at one distance enclose nothing; this drops the fading bands when `pixel` is zero.
    if (inner.distance == outer.distance) return;
    const std::size_t edges = form_ == Form::open ? points_.size() - 1 : points_.size();
    for (std::size_t i = 0; i < edges; ++i) {
        const std::size_t next = (i + 1) % points_.size();
        quads.insert(quads.end(), {on(inner, i), on(outer, i), on(outer, next), on(inner, next)});
    }
}

void Outline::fill(Vec2 pixel, const Color& color, std::vector<Vertex>& quads) const {
    if (pieces_.empty()) return;
    // The cap keeps the inset of a shape thinner than a pixel from passing its middle.
    const Vec2 fade{std::min(pixel.x, bounds_.width()), std::min(pixel.y, bounds_.height())};
    // The solid part stops half a pixel inside the edge and the fade ends half a pixel outside, so
    // a box 10 wide is solid for 9 and gone at 11.
    const Ring solid{-fade / 2, color};
    for (const auto& piece : pieces_) {
        for (const std::size_t point : piece) {
            quads.push_back(on(solid, point));
        }
    }
    band(solid, {fade / 2, color.withAlpha(0)}, quads);
}

void Outline::stroke(double width, Vec2 pixel, const Color& color,
                     std::vector<Vertex>& quads) const {
    if (normals_.empty()) return;
    // A stroke thinner than a pixel is drawn a pixel wide, and fainter.
    const Color ink = color.withAlpha(color.a * std::min(1.0, width / std::min(pixel.x, pixel.y)));
    // With a pixel of 1, a width of 3 is solid to 1 on either side of the line and fades out at 2.
    // A width of 0.5 has no core, so its middle band is skipped and the two fades meet at half the
    // alpha.
    const Vec2 core{std::max(width - pixel.x, 0.0) / 2, std::max(width - pixel.y, 0.0) / 2};
    band({-core - pixel, ink.withAlpha(0)}, {-core, ink}, quads);
    band({-core, ink}, {core, ink}, quads);
    band({core, ink}, {core + pixel, ink.withAlpha(0)}, quads);
}

}  // namespace engine
