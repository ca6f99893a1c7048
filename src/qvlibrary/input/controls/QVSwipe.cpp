/*
 * Watches touches on display objects and emits a swipe when a finger has travelled past a limit,
 * or was fast enough on average when it lifted. Each listened-to object has an entry with its
 * swipe event, and a recognizer that shares ownership of that event. The recognizer's state
 * machine leaves Began at a swipe, so the rest of that touch is ignored until another touch begins
 * on the object.
 */
#include "qvlibrary/input/controls/QVSwipe.hpp"

#include "engine/display/Stage.hpp"
#include "qvlibrary/core/QVStateMachine.hpp"

namespace qv {
namespace {

/// Follows the touches on one object.
class SwipeRecognizer {
public:
    SwipeRecognizer(const SwipeParams& params, Ref<Event<const SwipeEvent&>> swipe)
        : params_(params), swipe_(std::move(swipe)), machine_(*this, definition()) {}

    void onTouch(const TouchEvent& event) {
        if (event.phase == TouchPhase::began) {
            // Focus keeps this finger's later events coming to the object even when it slides off.
            require<Stage>().setFocus(*event.target, event.id);
            startTime_ = event.time;
            machine_.transitionWithInput(kSwipeInputBegin);
        } else if (machine_.state() == kSwipeStateBegan) {
            if (event.phase == TouchPhase::moved) onMoved(event);
            if (event.phase == TouchPhase::ended) onEnded(event);
        }
    }

private:
    enum State { kSwipeStateBegan, kSwipeStateEnded };
    enum Input { kSwipeInputBegin, kSwipeInputEnd };
    using Machine = QVStateMachine<SwipeRecognizer, State, Input>;

    /// It starts in Began, so that a finger that slides in from elsewhere can swipe too.
    static const Machine::Definition& definition() {
        static const Machine::Definition states{
            .initialState = kSwipeStateBegan,
            .states = {
                {kSwipeStateBegan, {.transitionTable = {{kSwipeInputEnd, {kSwipeStateEnded}}}}},
                {kSwipeStateEnded, {.transitionTable = {{kSwipeInputBegin, {kSwipeStateBegan}}}}},
            }};
        return states;
    }

    static void releaseFocus(const TouchEvent& event) {
        require<Stage>().releaseFocus(*event.target);
        require<Stage>().releaseFocus(event.id);
    }

    void onMoved(const TouchEvent& event) {
        // A finger that slid in had no began event here, so its time counts from its first move.
        if (!startTime_) startTime_ = event.time;
        // With the default infinite limits neither comparison can hold, so a swipe is then decided
        // only at the lift.
        triggerAxes(event, std::abs(event.x - event.xStart) > params_.xLimit,
                    std::abs(event.y - event.yStart) > params_.yLimit);
    }

    void onEnded(const TouchEvent& event) {
        releaseFocus(event);
        // Clearing the start time keeps it from being used for a later finger that slides in.
        // Without one, no speed can be worked out and the lift is no swipe.
        const auto startTime = std::exchange(startTime_, std::nullopt);
        if (!startTime) return;
        // At a sensitivity of 100, a touch of 0.25 seconds needs 25 units along an axis: 30
        // swipes, 20 does not.
        const double least = params_.speedSensitivity * Seconds(event.time - *startTime).count();
        triggerAxes(event, std::abs(event.x - event.xStart) >= least,
                    std::abs(event.y - event.yStart) >= least);
    }

    void triggerAxes(const TouchEvent& event, bool horizontal, bool vertical) {
        using enum SwipeEvent::Direction;
        // The tests against 0 matter when a touch ends at the very time it began: the least
        // distance is then 0, and a still finger would pass it.
        const Vec2 travel = event.position() - event.start();
        if (horizontal && travel.x != 0) trigger({event, travel.x < 0 ? left : right});
        if (vertical && travel.y != 0) trigger({event, travel.y < 0 ? up : down});
    }

    // Focus is given back before the listeners run. For a diagonal swipe this runs twice within
    // one touch event, before the changed state can shut anything out.
    void trigger(const SwipeEvent& event) {
        releaseFocus(event);
        swipe_->emit(event);
        machine_.transitionWithInput(kSwipeInputEnd);
    }

    SwipeParams params_;
    Ref<Event<const SwipeEvent&>> swipe_;
    Machine machine_;
    std::optional<Millis> startTime_;
};

}  // namespace

void QVSwipe::addSwipeEventListener(DisplayObject& object, const SwipeParams& params) {
    Entry& entry = entryOf(object);
    if (entry.swipeEventListener) return;
    // The recognizer is behind a shared pointer so that copies of the callback would work on one
    // and the same touch state.
    entry.swipeEventListener = object.touch.listen(
        [recognizer = std::make_shared<SwipeRecognizer>(params, entry.swipe)](const auto& event) {
            recognizer->onTouch(event);
            return false;
        });
}

void QVSwipe::removeSwipeEventListener(DisplayObject& object) {
    // Asking first avoids making an entry for an unknown object. The entry and its swipe event
    // remain, so those who listen to the event need not do so again if recognition is added back.
    if (hasSwipeEventListener(object)) entryOf(object).swipeEventListener.disconnect();
}

bool QVSwipe::hasSwipeEventListener(const DisplayObject& object) const {
    const auto found = entries_.find(object.ref());
    return found != entries_.end() && found->second.swipeEventListener;
}

QVSwipe::Entry& QVSwipe::entryOf(DisplayObject& object) {
    // The map compares weak pointers by owner, so the key still finds its entry once the object
    // has expired. Map entries do not move when others are added, which keeps the returned
    // reference valid.
    const std::weak_ptr key = object.ref();
    const auto [found, isNew] = entries_.try_emplace(key);
    Entry& entry = found->second;
    if (isNew) {
        entry.swipe = std::make_shared<Event<const SwipeEvent&>>();
        entry.finalizing = object.finalize.listen([this, key] { entries_.erase(key); });
    }
    return entry;
}

}  // namespace qv
