// The half of `QVScrollList` that tells a tap from a drag and follows the finger.

#include "engine/display/Stage.hpp"
#include "qvlibrary/widgets/lists/QVScrollList.hpp"

namespace qv {
namespace {

constexpr double kMoveSensitivity = 10;
constexpr Millis kTimeSensitivity = 500ms;

/// Turns a fling's units a second into the glide's units a frame.
constexpr double kSpeedDivisor = 50;

}  // namespace

bool QVScrollList::onTouch(const TouchEvent& event) {
    auto& stage = require<Stage>();
    stage.setFocus(items_->overlay(), event.id);
    if (event.phase == TouchPhase::began) {
        drag_ = Drag{.began = event, .lastApplied = event.position()};
        inertia_.stopMovementWithSpeed();
        return false;
    }

    // An item that takes the focus keeps the end of a touch from the list, so `drag_` may be old.
    const bool beganHere =
        drag_ && drag_->began.id == event.id && drag_->began.start() == event.start();
    if (!event.isOver()) {
        if (beganHere) follow(event);
        return beganHere && drag_ && drag_->moved;
    }

    stage.releaseFocus(event.id);
    // Emptied before the item or the snap runs, so nothing they set off finds the finished drag.
    const auto drag = beganHere ? std::exchange(drag_, std::nullopt) : std::nullopt;
    if (!drag || !drag->moved) {
        if (const auto item = items_->itemAt(event.position())) item->dispatch(event);
        return false;
    }

    const double distance = along(items_->orientation(), event.position() - event.start());
    const Seconds duration = event.time - drag->began.time;
    if (!inertial()) {
        snapAfter(distance, duration);
    } else if (duration > 0s) {
        // A drag of 300 units in 0.2 seconds is 1500 a second, and so 30 a frame. The check on the
        // duration keeps this from dividing by zero.
        inertia_.startMovementWithSpeed(distance / duration.count() / kSpeedDivisor);
    }
    return true;
}

void QVScrollList::follow(const TouchEvent& event) {
    const LayoutAxis axis = items_->orientation();
    const double delta = along(axis, event.position() - drag_->lastApplied);
    // lastApplied stands still until the list moves, so small steps add up: at 4, 8 and 11 units
    // from the start, the third event begins the drag and applies all 11 at once.
    const bool moved = drag_->moved || std::abs(delta) > kMoveSensitivity;
    if (moved) drag_ = Drag{.began = drag_->began, .lastApplied = event.position(), .moved = true};
    items_->lazyLoad(onAxis(axis, delta));
    if (!moved) return;

    const Bounds bounds = items_->contentBounds();
    const auto min = items_->minBorder();
    const auto max = items_->maxBorder();
    // A step that would reach or cross the border is dropped whole, not cut short as in a glide: a
    // near edge at -5, a border at 0 and a delta of 8 leave the list where it is.
    const bool blocked = delta > 0 ? min && nearEdge(axis, bounds) + delta >= *min
                                   : max && farEdge(axis, bounds) + delta <= *max;
    if (!blocked) items_->setPosition(items_->position() + onAxis(axis, delta));
    dropFocus();
}

void QVScrollList::snapAfter(double distance, Millis duration) {
    const auto closest = getClosestItem();
    if (!closest) return;
    const bool flicked = duration < kTimeSensitivity && std::abs(distance) > kMoveSensitivity;
    // A flick that has already brought another item nearest just snaps to that one. Moving 40
    // units in 120 ms is a flick; taking 600 ms over it is not.
    if (flicked && items_->items()[*closest].object == lastFocus_.lock()) {
        lockOnNextItem(*closest, distance < 0);
    }
    // The drag dropped the focus, so if it is still null, no next item was focused and the nearest
    // one is taken.
    if (!focusedItem_) lockOnClosestItem();
}

}  // namespace qv
