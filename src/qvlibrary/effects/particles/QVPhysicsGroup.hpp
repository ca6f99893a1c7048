#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A group for physics bodies, which must all share one set of coordinates: moving it moves its
/// children, while the group itself stays at its parent's origin. Its position reads what was
/// written, and it is moved alike under any type, by a tween too.
class QVPhysicsGroup : public Group {
public:
    static Ref<QVPhysicsGroup> newGroup() { return make<QVPhysicsGroup>(); }

protected:
    void moved(Vec2 from) override {
        const Vec2 by = position() - from;
        for (const auto& child : children()) {
            child->translate(by.x, by.y);
        }
    }

    bool placedByPosition() const override { return false; }
};

}  // namespace qv
