/*
 * Tracks the fingers on a group in the order they came down and announces a single position on the
 * shared bus. The last element of touches_ is the finger that steers, so additions go at the back
 * and removal must keep the order.
 */
#include "qvlibrary/input/controls/QVTouchControl.hpp"

#include "engine/display/Stage.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {

QVTouchControl::QVTouchControl(const Params& params) {
    if (params.group) group_ = weakRefTo(*params.group);
}

void QVTouchControl::activate() {
    if (const auto group = group_.lock()) {
        listener_ = group->touch.listen([this](const TouchEvent& event) { return onTouch(event); });
    }
}

void QVTouchControl::deactivate() {
    listener_.disconnect();
    removeFocus();
    touches_.clear();
    sharedBus().notify(kTouchControlEvent, {.phase = TouchPhase::ended, .position = position()});
}

void QVTouchControl::setFocus() {
    if (const auto group = group_.lock()) require<Stage>().setFocus(*group);
}

void QVTouchControl::removeFocus() {
    require<Stage>().releaseFocus();
}

bool QVTouchControl::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        touches_.push_back(event);
        // A further finger takes over the position at once but without an announcement; its first
        // move is what listeners hear of.
        position_ = event.position();
        if (touches_.size() == 1) {
            setFocus();
            announce(event);
        }
    } else if (event.isOver()) {
        lift(event);
    } else if (!touches_.empty() && touches_.back().id == event.id) {
        announce(event);
    }
    return true;
}

void QVTouchControl::lift(const TouchEvent& event) {
    // Has to be worked out before the erasure, which may change which finger is last.
    const bool wasActive = !touches_.empty() && touches_.back().id == event.id;
    std::erase_if(touches_, [&](const TouchEvent& began) { return began.id == event.id; });
    if (touches_.empty()) {
        removeFocus();
        announce(event);
    } else if (wasActive) {
        // Only began events are stored, so the position returns to where the remaining finger came
        // down, until that finger moves.
        position_ = touches_.back().position();
    }
}

void QVTouchControl::announce(const TouchEvent& event) {
    position_ = event.position();
    sharedBus().notify(kTouchControlEvent, {event.phase, position_, event});
}

}  // namespace qv
