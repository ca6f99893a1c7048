/*
 * Draws an outline as coloured quads: the fill first, then the stroke over it. The paint decides
 * how the fill's vertices are finished: a picture gives them texture coordinates, a gradient
 * multiplies their colours, and a plain fill leaves them alone. Both passes share one vertex
 * buffer, so each must hand its mesh to the canvas before the next clears it.
 */
#include "engine/display/Shape.hpp"

namespace engine {
namespace {

Color colorAt(const Gradient& gradient, Vec2 inBox) {
    using enum Gradient::Direction;
    const bool vertical = gradient.direction == up || gradient.direction == down;
    const bool backwards = gradient.direction == up || gradient.direction == left;
    const double along = std::clamp(vertical ? inBox.y : inBox.x, 0.0, 1.0);
    // For `up` and `left` the gradient runs against the axis: a y of 0.25 gives t = 0.75, so
    // `from` lies at y = 1.
    const double t = backwards ? 1 - along : along;
    const Color &from = gradient.from, &to = gradient.to;
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

/// From the shape's coordinates to tiles.
std::optional<Transform> toTiles(const ImageFill& fill, const Bounds& box) {
    // Scales are shares of the box: 0.5 across a width of 100 makes a tile 50 wide. The map is
    // built from tiles to the shape and then inverted; with no inverse, the picture is not drawn.
    const Vec2 tile{box.width() * fill.scaleX, box.height() * fill.scaleY};
    return (Transform::placing(box.center(), fill.rotation, tile) *
            Transform::translation({fill.x - 0.5, fill.y - 0.5}))
        .inverse();
}

}  // namespace

Shape::Shape(std::string_view kind, Vec2 position) : kind_(kind) {
    setPosition(position);
}

void Shape::setFillColor(const Color& color) {
    DisplayObject::setFillColor(color);
    // A picture stays and takes the colour as its tint; any other paint is dropped so that the
    // plain colour shows.
    if (!imageFill()) paint_ = {};
}

void Shape::setFill(Paint paint) {
    // Resets the tint through the base class, since this class's own override would also touch the
    // paint.
    DisplayObject::setFillColor({});
    paint_ = std::move(paint);
}

void Shape::draw(Canvas& canvas) const {
    const Transform& toPixels = canvas.toPixels();
    // The size of one pixel in the shape's units, for the soft edges: a map that doubles gives
    // 0.5. A map that flattens an axis to nothing gives infinity, and nothing is drawn.
    const Vec2 pixel{1 / std::hypot(toPixels.a, toPixels.b),
                     1 / std::hypot(toPixels.c, toPixels.d)};
    if (!std::isfinite(pixel.x + pixel.y)) return;

    if (fillColor().a > 0 && !outline_.bounds().empty()) {
        drawFill(canvas, hasHardEdges(toPixels) ? Vec2{} : pixel);
    }
    if (strokeWidth_ > 0 && strokeColor_.a > 0) {
        quads_.clear();
        outline_.stroke(strokeWidth_, pixel, strokeColor_, quads_);
        canvas.mesh(quads_);
    }
}

void Shape::drawFill(Canvas& canvas, Vec2 pixel) const {
    quads_.clear();
    outline_.fill(pixel, fillColor(), quads_);

    if (const auto* fill = std::get_if<ImageFill>(&paint_)) {
        const auto tiles = toTiles(*fill, outline_.bounds());
        if (!tiles || !fill->texture) return;
        for (Vertex& corner : quads_) {
            corner.uv = tiles->apply(corner.position);
        }
        const Pattern pattern{fill->texture.get(), fill->tile, fill->wrapX, fill->wrapY};
        return canvas.mesh(quads_, &pattern);
    }
    if (const auto* gradient = std::get_if<Gradient>(&paint_)) {
        const Transform toBox = Transform::between(outline_.bounds(), {0, 0, 1, 1});
        for (Vertex& corner : quads_) {
            // Multiplied, not replaced, so that whatever the outline put in the vertex colours,
            // such as the fill's alpha, survives.
            corner.color = corner.color * colorAt(*gradient, toBox.apply(corner.position));
        }
    }
    canvas.mesh(quads_);
}

std::vector<Description> Shape::describe() const {
    const bool filled = fillColor().a > 0 && !outline_.bounds().empty();
    if (!filled && (strokeWidth_ == 0 || strokeColor_.a == 0)) return {};
    return {{Description::Kind::shape, std::string(kind_), localBounds().value_or(Bounds{})}};
}

}  // namespace engine
