/*
 * Builds the concrete shapes by turning their measures into outlines around the shape's own
 * origin. Boxes, rounded boxes and circles share one corner-walking routine, and a change of size
 * rebuilds the outline instead of scaling it. Polygons and lines shift the given points first, so
 * that the object's position carries the offset.
 */
#include "engine/display/Shapes.hpp"

#include "engine/base/Numbers.hpp"

namespace engine {
namespace {

/// A box centred on the origin; a radius of 0 gives plain corners, the largest one a disc.
Outline roundedBox(Size size, double radius) {
    const Vec2 half{std::abs(size.width) / 2, std::abs(size.height) / 2};
    // No radius may pass half the shorter side, or the corner arcs would overlap; a negative one
    // counts as 0.
    radius = std::clamp(radius, 0.0, std::min(half.x, half.y));
    // Larger arcs get more segments: a radius of 16 gives 11, and the cap of 32 holds from about
    // 210. A radius of 0 gives none, which leaves one point a corner.
    const int steps = radius > 0 ? static_cast<int>(std::min(3 + 2 * std::sqrt(radius), 32.0)) : 0;

    std::vector<Vec2> points;
    Vec2 from{1, 0};
    for (int corner = 0; corner < 4; ++corner) {
        // `to` is `from` turned by a quarter, so their sum points to each corner in turn. A plain
        // 40 by 20 box yields (20, 10), (-20, 10), (-20, -10), (20, -10).
        const Vec2 to{-from.y, from.x};
        const Vec2 center{(from.x + to.x) * (half.x - radius), (from.y + to.y) * (half.y - radius)};
        for (int step = 0; step < steps; ++step) {
            const double angle = toRadians(90.0 * step / steps);
            points.push_back(center + (from * std::cos(angle) + to * std::sin(angle)) * radius);
        }
        // The loop stops short of the arc's end, which is added here without trigonometric
        // rounding, and is the sole point of a plain corner.
        points.push_back(center + to * radius);
        from = to;
    }
    return {std::move(points), Outline::Form::convex};
}

Size resized(const Outline& outline, std::optional<double> width, std::optional<double> height) {
    // A measure that is not given keeps the outline's present one.
    return {width.value_or(outline.bounds().width()), height.value_or(outline.bounds().height())};
}

}  // namespace

Rect::Rect(double x, double y, double width, double height) : Shape("rect", {x, y}) {
    setOutline(roundedBox({width, height}, 0));
}

Rect::Rect(const Bounds& box) : Rect(box.center().x, box.center().y, box.width(), box.height()) {}

void Rect::resize(std::optional<double> width, std::optional<double> height) {
    setOutline(roundedBox(resized(outline(), width, height), 0));
}

RoundedRect::RoundedRect(double x, double y, double width, double height, double cornerRadius)
    : Shape("roundedRect", {x, y}), cornerRadius_(cornerRadius) {
    setOutline(roundedBox({width, height}, cornerRadius_));
}

void RoundedRect::resize(std::optional<double> width, std::optional<double> height) {
    // `cornerRadius_` is kept as given, not as limited: 10 shows as 6 in a box 12 high, and as 10
    // again once the box is 40 high.
    setOutline(roundedBox(resized(outline(), width, height), cornerRadius_));
}

Circle::Circle(double x, double y, double radius) : Shape("circle", {x, y}) {
    setRadius(radius);
}

void Circle::setRadius(double radius) {
    radius_ = std::max(radius, 0.0);
    setOutline(roundedBox({2 * radius_, 2 * radius_}, radius_));
}

Polygon::Polygon(double x, double y, std::vector<Vec2> corners) : Shape("polygon", {x, y}) {
    // The outline here serves only for its box, so it takes a copy; the corners are still needed.
    // With a box centre of (5, 2), the corner (0, 0) becomes (-5, -2).
    const Vec2 center = Outline(corners, Outline::Form::open).bounds().center();
    for (Vec2& corner : corners) {
        corner -= center;
    }
    setOutline({std::move(corners), Outline::Form::anyPolygon});
}

Line::Line(double x1, double y1, double x2, double y2) : Shape("line", {x1, y1}), first_{x1, y1} {
    // Must name the base's method, because the line's own override would make the stroke
    // transparent instead.
    Shape::setFillColor(Color{}.withAlpha(0));
    setStrokeWidth(1);
    setOutline({{Vec2{}}, Outline::Form::open});
    append(x2, y2);
}

void Line::append(double x, double y) {
    std::vector<Vec2> points = outline().points();
    // Points are stored relative to the first: a line from (10, 20) to (30, 20) holds (0, 0) and
    // (20, 0).
    points.push_back(Vec2{x, y} - first_);
    setOutline({std::move(points), Outline::Form::open});
}

std::optional<Bounds> Line::localBounds() const {
    // A level or upright line is still as thick as its stroke.
    const Bounds& box = outline().bounds();
    const Transform toCenter = Transform::translation(box.center());
    // A square of the stroke's width at the centre widens a thin box only: 20 by 0 with a stroke
    // of 4 becomes 20 by 4.
    return box.united(toCenter.apply(centeredBox({strokeWidth(), strokeWidth()})));
}

}  // namespace engine
