/*
 * Draws debugging outlines by walking the display tree of the stage on each draw, so it keeps no
 * record of objects that could go stale. One mode outlines the boxes that visible objects
 * describe, the other the shapes of physics bodies. Both hand their corners to the same routine,
 * which turns every edge into a thin quad.
 */
#include "qvlibrary/core/debug/DrawModeView.hpp"

#include "engine/display/Canvas.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Stage.hpp"
#include "engine/physics/Body.hpp"
#include "engine/physics/Physics.hpp"
#include "qvlibrary/core/math/Shapes.hpp"

namespace qv {
namespace {

constexpr Color kBoxColor = Color::hex(0xFF2BD6);
constexpr Color kBodyColor = Color::hex(0x19E04B);
constexpr double kLineWidth = 0.75;

void drawOutline(Canvas& canvas, const std::vector<Vec2>& corners, const Transform& toContent,
                 const Color& color) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        // Corners are converted before the edge gets its thickness, so an object's scale does not
        // change the line width.
        const Vec2 from = toContent.apply(corners[i]);
        // The remainder leads from the last corner back to the first and closes the outline.
        const Vec2 to = toContent.apply(corners[(i + 1) % corners.size()]);
        // A vector at right angles to the edge, half a line long. An edge from (0, 0) to (10, 0)
        // gives (0, 0.375), so the quad spans 0.75 across it.
        const Vec2 side = normalizeVector({from.y - to.y, to.x - from.x}) * (kLineWidth / 2);
        const Vertex quad[] = {{from - side, {}, color},
                               {to - side, {}, color},
                               {to + side, {}, color},
                               {from + side, {}, color}};
        canvas.mesh(quad);
    }
}

void drawBoxes(Canvas& canvas, const DisplayObject& object) {
    // Returning here skips the children of a hidden group as well.
    if (!object.visible()) return;
    for (const Description& seen : object.describe()) {
        drawOutline(canvas, cornersOf(seen.bounds), object.toContent(), kBoxColor);
    }
    if (!object.asGroup()) return;
    for (const auto& child : object.asGroup()->children()) {
        drawBoxes(canvas, *child);
    }
}

void drawBodies(Canvas& canvas, const Group& group) {
    for (const auto& child : group.children()) {
        if (const Body* body = require<Physics>().bodyOf(*child)) {
            for (const auto& outline : body->outlines()) {
                // A body's outlines are converted with the transform of the parent group, not with
                // that of the object itself. Visibility is not asked for, so hidden objects show
                // their bodies too.
                drawOutline(canvas, outline, group.toContent(), kBodyColor);
            }
        }
        if (child->asGroup()) drawBodies(canvas, *child->asGroup());
    }
}

}  // namespace

DrawModeView::DrawModeView(DrawMode mode) : mode_(mode) {
    // The view puts itself ahead of the overlay's other children.
    require<Stage>().overlay().insert(0, *this);
}

std::optional<Bounds> DrawModeView::localBounds() const {
    return require<Screen>().visibleBounds();
}

void DrawModeView::draw(Canvas& canvas) const {
    if (mode_ == DrawMode::wireframe) drawBoxes(canvas, require<Stage>());
    if (mode_ == DrawMode::hybrid) drawBodies(canvas, require<Stage>());
}

}  // namespace qv
