#pragma once

#include "engine/base/Geometry.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

class ScrollListItems;

/// The glide of a scroll list after a fling. It is counted in frames, not in time, and ends dead on
/// a border.
class ScrollListInertia {
public:
    explicit ScrollListInertia(ScrollListItems& items) : items_(items) {}

    /// The speed is in content units a frame, along the list's axis.
    void startMovementWithSpeed(double speed);
    void stopMovementWithSpeed() { frames_.disconnect(); }
    bool running() const { return static_cast<bool>(frames_); }

    /// One step, cut short at the borders. Items that fit between the borders stay where they are.
    void moveGroup(double distance);

private:
    void moveGroupWithFriction();

    ScrollListItems& items_;
    double speed_ = 0;
    Connection frames_;
};

}  // namespace qv
