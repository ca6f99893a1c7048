#pragma once

#include "engine/display/DisplayObject.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

enum class DrawMode {
    standard,
    wireframe,  ///< The box of everything that is drawn.
    hybrid,     ///< The shapes of the physics bodies.
};

/// Draws the outlines of a draw mode over the stage. It takes no touches.
class DrawModeView : public DisplayObject {
public:
    explicit DrawModeView(DrawMode mode);

    DrawMode mode() const { return mode_; }

    std::optional<Bounds> localBounds() const override;
    void draw(Canvas& canvas) const override;
    bool covers(Vec2) const override { return false; }

protected:
    bool anchored() const override { return false; }

private:
    DrawMode mode_;
};

}  // namespace qv
