/*
 * Runs delayed calls from a list of states, each shared between its `Timer` handle and `Timers`. A
 * handle only changes its state; `Timers::update` fires what is due and alone removes ended
 * states, so a callback may start, pause or cancel timers during the walk.
 */
#include "engine/time/Timers.hpp"

#include <algorithm>
#include <optional>

#include "engine/base/Guarded.hpp"
#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace engine {

struct Timer::State {
    Millis delay;
    Action callback;
    int repeats;
    Millis due;
    std::int64_t startStep;
    std::optional<Millis> pausedWith;  ///< The time that was left.
    Millis lateness{};
    int ticks = 0;
    bool active = true;
    bool firing = false;

    void fire(Millis now) {
        // With a 40 ms delay, the step at 50 ms comes 10 ms late, and the next tick is due at 80,
        // not 90.
        lateness = std::max(now - due, Millis{});
        // Keeping to the beat avoids drift; a beat that has passed already is not made up for.
        due = std::max(due + delay, now);
        // Ticks count from 1 here, so `Repeat::forever`, which is 0, is never met.
        if (++ticks == repeats) active = false;
        firing = true;
        guarded(callback);
        firing = false;
        if (!active) finish();
    }

    void finish() {
        active = false;
        // A callback that cancels its own timer is still running, so it is not destroyed here;
        // `fire` calls this again once it has returned.
        if (!firing) std::exchange(callback, {});
    }
};

Timer::Timer(Millis delay, Action callback, int repeats)
    : state_(std::make_shared<State>(State{.delay = delay,
                                           .callback = std::move(callback),
                                           .repeats = repeats,
                                           .due = launchTime() + delay,
                                           .startStep = require<Frames>().count()})) {
    require<Timers>().timers_.push_back(state_);
}

Timer& Timer::operator=(Timer&& other) noexcept {
    const auto previous = std::exchange(state_, std::move(other.state_));
    if (previous) previous->finish();
    return *this;
}

void Timer::cancel() {
    // The copy keeps the state alive should releasing the callback destroy this handle.
    if (const auto state = state_) state->finish();
}

void Timer::pause() {
    // Pausing twice is harmless: `remaining` then gives the time already kept.
    if (active()) state_->pausedWith = remaining();
}

void Timer::resume() {
    if (!paused()) return;
    state_->due = launchTime() + *state_->pausedWith;
    state_->pausedWith.reset();
}

bool Timer::active() const {
    return state_ && state_->active;
}

bool Timer::paused() const {
    return active() && state_->pausedWith;
}

Millis Timer::remaining() const {
    if (!active()) return {};
    return state_->pausedWith.value_or(std::max(state_->due - launchTime(), Millis{}));
}

int Timer::ticks() const {
    return state_ ? state_->ticks : 0;
}

Millis Timer::lateness() const {
    return state_ ? state_->lateness : Millis{};
}

Timers::Timers() = default;
Timers::~Timers() = default;

void Timers::update() {
    const Millis now = launchTime();
    const auto step = require<Frames>().count();
    // The count is fixed beforehand and the list is indexed, because a callback may add timers and
    // move the vector's storage.
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer::State& timer = *timers_[i];
        // A timer started earlier in this same step waits for the next, even with no delay.
        const bool running = timer.active && !timer.pausedWith && timer.startStep < step;
        if (running && hasReached(now, timer.due)) timer.fire(now);
    }
    std::erase_if(timers_, [](const auto& timer) { return !timer->active; });
}

int Timers::liveCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, &Timer::State::active));
}

}  // namespace engine
