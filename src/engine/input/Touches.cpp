/*
 * Queues raw finger events and delivers them in order on the frame's input event. Each finger down
 * has an entry in a map, from which touch events take their start point. An event goes to the
 * object with focus and its parents, or else to what lies under the point, and reaches the
 * application's listeners only if none handles it. A release that has not strayed also makes a
 * tap.
 */
#include "engine/input/Touches.hpp"

#include "engine/display/Stage.hpp"
#include "engine/input/HitTest.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace engine {
namespace {

constexpr double kTapSlop = 10;
constexpr double kRepeatedTapSlop = 20;
constexpr Millis kRepeatedTapTime = 300ms;

/// Offers an event along a route. An object that a listener has removed meanwhile is passed over.
template <class AnyEvent>
bool offer(const Route& route, const AnyEvent& event) {
    return std::ranges::any_of(
        route, [&](const auto& object) { return object->isLive() && object->dispatch(event); });
}

}  // namespace

Touches::Touches() : input_(require<Frames>().input.listen([this] { deliverQueued(); })) {}

void Touches::queue(TouchPhase phase, int id, Vec2 position) {
    const auto last = std::find_if(queued_.rbegin(), queued_.rend(),
                                   [id](const RawTouch& raw) { return raw.id == id; });
    // Only a move directly after a move of the same finger is merged, so downs and ups keep their
    // place.
    if (phase == TouchPhase::moved && last != queued_.rend() && last->phase == phase) {
        last->position = position;
    } else {
        queued_.push_back({phase, id, position});
    }
}

void Touches::queueCancelAll() {
    std::map<int, Vec2> positions;
    for (const auto& [id, finger] : fingers_) {
        positions[id] = finger.position;
    }
    // Queued positions overwrite the older ones. A finger already lifted in the queue gets a
    // cancel too, which `deliver` drops.
    for (const RawTouch& raw : queued_) {
        positions[raw.id] = raw.position;
    }
    for (const auto& [id, position] : positions) {
        queue(TouchPhase::cancelled, id, position);
    }
}

void Touches::deliverQueued() {
    // The queue is emptied first, so what a listener queues meanwhile waits for the next delivery.
    for (const RawTouch& raw : std::exchange(queued_, {})) {
        deliver(raw);
    }
}

void Touches::deliver(const RawTouch& raw) {
    if (raw.phase == TouchPhase::began) {
        // A second down without an up first ends the old touch for its listeners.
        if (const auto stale = fingers_.find(raw.id); stale != fingers_.end()) {
            deliver({TouchPhase::cancelled, raw.id, stale->second.position});
        }
        if (!multitouch_ && !fingers_.empty()) return;
        fingers_[raw.id] = {.start = raw.position};
    }
    const auto found = fingers_.find(raw.id);
    // An ignored finger has no entry, so its later moves and release end here.
    if (found == fingers_.end()) return;

    Finger& finger = found->second;
    finger.position = raw.position;
    // This stays set: a finger that moves 12 away and comes back makes no tap.
    finger.strayed |= (raw.position - finger.start).length() > kTapSlop;
    const TouchEvent event{.phase = raw.phase,
                           .x = raw.position.x,
                           .y = raw.position.y,
                           .xStart = finger.start.x,
                           .yStart = finger.start.y,
                           .id = raw.id,
                           .time = launchTime()};
    if (event.isOver()) {
        lift(event, raw.phase == TouchPhase::ended && !finger.strayed);
    } else {
        route(event);
    }
}

void Touches::route(const TouchEvent& event) {
    const auto focus = require<Stage>().focus(event.id);
    if (!offer(focus ? routeFrom(*focus) : routeAt(event.position()), event)) touch.emit(event);
}

void Touches::lift(const TouchEvent& event, bool tapped) {
    // The tap is for what was under the finger, not for what its release brings up.
    const Route tapRoute = tapped ? routeAt(event.position()) : Route{};
    // Erased before listeners run, so `fingersDown` no longer counts this finger during its own
    // release.
    fingers_.erase(event.id);
    route(event);

    auto& stage = require<Stage>();
    stage.releaseFocus(event.id);
    if (fingers_.empty()) stage.releaseFocus();

    if (!tapped) return;
    // What the release has just closed still shields the objects that it covered.
    const TapEvent tapEvent = countTap(event.position());
    const auto handles = [&](const auto& object) { return object->dispatch(tapEvent); };
    if (std::ranges::none_of(tapRoute, handles)) tap.emit(tapEvent);
}

TapEvent Touches::countTap(Vec2 position) {
    // Each tap is measured from the one before: taps in one place at 0, 250 and 500 ms count 1, 2
    // and 3.
    const bool repeated = lastTap_ && launchTime() - lastTap_->time <= kRepeatedTapTime &&
                          (position - lastTap_->position()).length() <= kRepeatedTapSlop;
    lastTap_ = {position.x, position.y, repeated ? lastTap_->numTaps + 1 : 1, launchTime()};
    return *lastTap_;
}

}  // namespace engine
