/*
 * Follows the fingers on a parent object and reports a gesture once they agree. A touch that
 * begins inside the group opens recognition; each later event stores that finger's latest state
 * with the tap or swipe it amounts to, and then all stored fingers are compared. Agreement clears
 * the state and calls the callback, while disagreement waits until the last finger has lifted.
 * Lifting yields only taps, since swipes are recognised while the finger is still down.
 */
#include "qvlibrary/input/QVGestureRecognizer.hpp"

#include <algorithm>
#include <ranges>

#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

std::string_view gestureName(Gesture gesture) {
    constexpr std::string_view kNames[]{"kTap",
                                        "kSwipeLeft",
                                        "kSwipeRight",
                                        "kSwipeUp",
                                        "kSwipeDown",
                                        "kSwipeUpperLeft",
                                        "kSwipeUpperRight",
                                        "kSwipeBottomLeft",
                                        "kSwipeBottomRight"};
    // The enum value is the index, so a new gesture needs its name at the same place in this list.
    return kNames[static_cast<int>(gesture)];
}

void QVGestureRecognizer::start() {
    const auto parent = params_.parentGroup.lock();
    ensure(parent, "ERROR : QVGestureRecognizer : start - there is no parentGroup to listen to");
    require<Touches>().setMultitouch(true);
    listener_ = parent->touch.listen([this](const TouchEvent& event) {
        touchEventListener(event);
        return true;
    });
    touches_.clear();
}

void QVGestureRecognizer::stop(bool keepMultiTouchEnabled) {
    listener_.disconnect();
    const auto parent = params_.parentGroup.lock();
    // Focus is given back only if a finger is still held here; those that lifted released it in
    // touchEventListener.
    if (parent && !touchIDs_.empty()) require<Stage>().releaseFocus(*parent);
    touchIDs_.clear();
    if (!keepMultiTouchEnabled) require<Touches>().setMultitouch(false);
}

void QVGestureRecognizer::touchEventListener(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) return begin(event);
    if (event.isOver()) {
        require<Stage>().releaseFocus();
        touchIDs_.erase(event.id);
    }
    if (!startRecognizing_) return;
    const GestureTouch latest{event, event.isOver() ? tapOf(event) : swipeOf(event)};
    touches_[event.id] = latest;
    analiseGestures();
}

void QVGestureRecognizer::begin(const TouchEvent& event) {
    if (const auto area = params_.group.lock()) {
        const Vec2 local = area->contentToLocal(event.position());
        if (std::abs(local.x) < area->width() && std::abs(local.y) < area->height()) {
            startRecognizing_ = true;
            touches_[event.id] = {event};
        }
    }
    // A finger that lands outside the group is recorded and focused as well, but does not open
    // recognition by itself.
    touchIDs_.insert(event.id);
    require<Stage>().setFocus(*event.target);
}

std::optional<Gesture> QVGestureRecognizer::swipeOf(const TouchEvent& event) const {
    // With the default limits, a movement of (40, 10) is level and gives a right swipe, and (40,
    // 35) gives a bottom right one. A movement of (40, 25) is too steep for the first and too
    // shallow for the second, so it gives nothing yet.
    const auto [dx, dy] = event.position() - event.start();
    const bool right = dx > 0 && dx >= params_.minHorizontalDeltaForSwipe;
    const bool left = dx < 0 && -dx >= params_.minHorizontalDeltaForSwipe;
    const bool down = dy > 0 && dy >= params_.minVerticaDeltaForSwipe;
    const bool up = dy < 0 && -dy >= params_.minVerticaDeltaForSwipe;
    const bool level = std::abs(dy) <= params_.verticalLimitForHorizontalSwipe;
    const bool upright = std::abs(dx) <= params_.horizontalLimitForVerticalSwipe;

    // Thresholds can overlap, and then the first rule that holds wins.
    const std::pair<bool, Gesture> rules[]{
        {right && level, kGestureSwipeRight},   {right && down, kGestureSwipeBottomRight},
        {right && up, kGestureSwipeUpperRight}, {left && down, kGestureSwipeBottomLeft},
        {left && up, kGestureSwipeUpperLeft},   {left && level, kGestureSwipeLeft},
        {down && upright, kGestureSwipeDown},   {up && upright, kGestureSwipeUp},
    };
    for (const auto& [holds, gesture] : rules) {
        if (holds) return gesture;
    }
    return std::nullopt;
}

std::optional<Gesture> QVGestureRecognizer::tapOf(const TouchEvent& event) const {
    const auto stored = touches_.find(event.id);
    // The start comes from the stored touch where there is one, and from the event itself for a
    // finger that was not stored.
    const Vec2 start = stored == touches_.end() ? event.start() : stored->second.start();
    const auto [dx, dy] = event.position() - start;
    // The larger of the two distances decides: with a limit of 10, a movement of (6, -8) is still
    // a tap and (0, 11) is not.
    if (std::max(std::abs(dx), std::abs(dy)) > params_.deltaLimitForTap) return std::nullopt;
    return kGestureTap;
}

void QVGestureRecognizer::analiseGestures() {
    // The map cannot be empty here, because touchEventListener has just stored a touch.
    const std::optional<Gesture> gesture = touches_.begin()->second.gesture;
    const auto agrees = [&](const GestureTouch& touch) { return touch.gesture == gesture; };
    if (!gesture || !std::ranges::all_of(touches_ | std::views::values, agrees)) {
        return resetRecognitionIfNeeded();
    }
    // The state is reset and the touches are moved to a local before the callback runs, because
    // the callback may stop or destroy this object.
    startRecognizing_ = false;
    const TouchesById touches = std::exchange(touches_, {});
    callIfSet(params_.callback, *gesture, static_cast<int>(touches.size()), touches);
}

void QVGestureRecognizer::resetRecognitionIfNeeded() {
    // Lifted fingers stay in the map while another is down. In a tap of two fingers the first to
    // lift holds a tap and the other nothing, so the recogniser waits; when the second lifts, both
    // agree and the tap is reported with 2 touches.
    if (!std::ranges::all_of(touches_ | std::views::values, &TouchEvent::isOver)) return;
    startRecognizing_ = false;
    touches_.clear();
}

}  // namespace qv
