#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A group for physics bodies, which must all share one set of coordinates: moving it moves its
/// children, while the group itself stays at its origin. Its position hides that of a plain group,
/// so move it under its own type.
class QVPhysicsGroup : public Group {
public:
    static Ref<QVPhysicsGroup> newGroup() { return make<QVPhysicsGroup>(); }

    double x() const { return moved_.x; }
    double y() const { return moved_.y; }
    Vec2 position() const { return moved_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(Vec2 position) { setPosition(position.x, position.y); }

    void setPosition(double x, double y) {
        for (const auto& child : children()) {
            child->translate(x - moved_.x, y - moved_.y);
        }
        moved_ = {x, y};
    }

private:
    Vec2 moved_;
};

}  // namespace qv
