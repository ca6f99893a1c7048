/*
 * Blocks touches by laying an invisible rectangle over the screen or over a group's content. A
 * lock recorded on a group is found again by its type among the children, and locking removes the
 * previous one first, while the plain lockers are left to their callers.
 */
#include "qvlibrary/input/QVTouchLocker.hpp"

#include <cmath>

#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv::QVTouchLocker {
namespace {

/// Draws nothing, and swallows every touch and tap that falls on it.
class Locker : public Rect {
public:
    explicit Locker(const Bounds& box) : Rect(box) {
        setVisible(false);
        // Being invisible, the rectangle has to be made hit testable explicitly to receive
        // touches.
        setHitTestable(true);
        touch.add([](const TouchEvent&) { return true; });
        tap.add([](const TapEvent&) { return true; });
    }
};

/// The locker that is its parent's recorded lock.
class TouchLock : public Locker {
public:
    using Locker::Locker;
};

double rounded(double coordinate) {
    // Halves go up: 2.5 becomes 3 and -2.5 becomes -2.
    return std::floor(coordinate + 0.50001);
}

// Only the corner is rounded, and the size is kept. A margin of 10, a size of 100 by 50 and a
// corner at (2.4, 3.5) give a box from (-8, -6) to (112, 64).
Bounds grownBox(double margin, Size baseSize, Vec2 topLeft) {
    const double left = rounded(topLeft.x);
    const double top = rounded(topLeft.y);
    return {left - margin, top - margin, left + baseSize.width + margin,
            top + baseSize.height + margin};
}

Bounds screenBox(double margin) {
    return grownBox(margin, {screenWidth(), screenHeight()}, {screenLeft(), screenTop()});
}

Bounds groupBox(const Group& group, double margin) {
    const Bounds bounds = group.contentBounds();
    return grownBox(margin, bounds.size(), group.contentToLocal({bounds.xMin, bounds.yMin}));
}

}  // namespace

void lockGlobalTouch(Group& group, double margin) {
    unlockTouch(group);
    group.add<TouchLock>(screenBox(margin));
}

void lockLocalTouch(Group& group, double margin) {
    // The old lock goes first, so it cannot count towards the bounds that groupBox measures.
    unlockTouch(group);
    group.add<TouchLock>(groupBox(group, margin));
}

void unlockTouch(Group& group) {
    for (const auto& child : group.children()) {
        // Returning at once matters, because the removal changes the list that the loop is
        // walking.
        if (dynamic_cast<TouchLock*>(child.get())) return child->removeSelf();
    }
}

Connection holdGlobalTouch(Group& group, double margin) {
    unlockTouch(group);
    // The handle refers weakly to its own lock, so giving it back late leaves a newer lock on the
    // group untouched.
    return Connection([lock = std::weak_ptr(group.add<TouchLock>(screenBox(margin)))] {
        if (const auto held = lock.lock(); held && held->isLive()) held->removeSelf();
    });
}

Ref<Rect> newLocker(double margin, Size baseSize, Vec2 topLeft) {
    return make<Locker>(grownBox(margin, baseSize, topLeft));
}

Ref<Rect> newGlobalLocker(double margin) {
    return make<Locker>(screenBox(margin));
}

Ref<Rect> newLocalLocker(const Group& group, double margin) {
    return make<Locker>(groupBox(group, margin));
}

}  // namespace qv::QVTouchLocker
