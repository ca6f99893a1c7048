#include "qvlibrary/core/QVPausableTimer.hpp"

#include <optional>
#include <ranges>

#include "engine/time/Timers.hpp"

namespace qv {

struct PausableTimer::State : std::enable_shared_from_this<State> {
    Millis duration{};
    Action callback;
    int count = Repeat::once;
    TimerParams params;
    int counter = 0;
    double speed = QVPausableTimer::NORMAL;  ///< The factor of the scheduled engine timer.
    std::optional<Millis> pausedWith;
    Millis lateness{};
    bool cancelled = false;
    bool released = false;  ///< The handle was destroyed.
    Timer timer;

    bool finished() const { return count > 0 && counter >= count; }
    bool active() const { return !cancelled && !finished(); }
    Millis remaining() const { return pausedWith.value_or(timer.remaining() / speed); }

    void schedule(Millis delay, int repeats) {
        speed = require<QVPausableTimer>().speed;
        timer = Timer(
            delay * speed, [this] { shared_from_this()->tick(); }, repeats);
    }

    /// The regular beat of the ticks that are left after `delivered`.
    void scheduleRest(int delivered) {
        schedule(duration, count > 0 ? count - delivered : Repeat::forever);
    }

    void tick() {
        if (cancelled) return;
        lateness = timer.lateness() / speed;
        const bool last = count > 0 && counter + 1 >= count;
        // The single tick that completes an interval after a pause hands over to a regular beat.
        if (!last && !timer.active()) scheduleRest(counter + 1);
        // The end is called even when the last tick's callback cancels its own timer.
        Action onEnd = last ? std::exchange(params.onEnd, {}) : Action{};
        callIfSet(last ? std::exchange(callback, {}) : callback);
        ++counter;
        if (!last) return;
        cancel();
        // A handle destroyed by the last tick's callback went with its owner, whom the end would
        // reach.
        if (!released) callIfSet(onEnd);
    }

    void pause() {
        if (!active()) return;
        pausedWith = remaining();
        timer.cancel();
    }

    void resume() {
        if (active() && pausedWith) schedule(*std::exchange(pausedWith, {}), Repeat::once);
    }

    void cancel() {
        cancelled = true;
        timer.cancel();
        params.onEnd = {};
        callback = {};
    }

    void release() {
        released = true;
        cancel();
    }
};

PausableTimer& PausableTimer::operator=(PausableTimer&& other) noexcept {
    const auto previous = std::exchange(state_, std::move(other.state_));
    if (previous) previous->cancel();
    return *this;
}

void PausableTimer::pause() {
    if (state_) state_->pause();
}

void PausableTimer::resume() {
    if (state_) state_->resume();
}

void PausableTimer::cancel() {
    if (const auto state = state_) state->cancel();
}

PausableTimer::~PausableTimer() {
    if (const auto state = state_) state->release();
}

bool PausableTimer::active() const {
    return state_ && state_->active();
}

bool PausableTimer::paused() const {
    return active() && state_->pausedWith;
}

int PausableTimer::counter() const {
    return state_ ? state_->counter : 0;
}

Millis PausableTimer::remainingTime() const {
    return active() ? state_->remaining() : Millis{};
}

Millis PausableTimer::lateness() const {
    return state_ ? state_->lateness : Millis{};
}

PausableTimer QVPausableTimer::newTimer(Millis duration, Action callback, int count,
                                        TimerParams params) {
    PausableTimer handle;
    handle.state_ = std::make_shared<PausableTimer::State>();
    PausableTimer::State& state = *handle.state_;
    state.duration = duration;
    state.callback = std::move(callback);
    state.count = count;
    state.params = std::move(params);
    state.scheduleRest(0);

    std::erase_if(timers_, [](const auto& timer) { return timer.expired(); });
    timers_.push_back(handle.state_);
    return handle;
}

// Both go from the newest timer to the oldest, so that of timers resumed with the same time left,
// the newest ticks first.

void QVPausableTimer::pauseAllTimers() {
    for (const auto& timer : liveTimers() | std::views::reverse) {
        timer->pause();
    }
}

void QVPausableTimer::resumeAllTimers() {
    for (const auto& timer : liveTimers() | std::views::reverse) {
        timer->resume();
    }
}

void QVPausableTimer::cancelAllTimers() {
    for (const auto& timer : liveTimers()) {
        timer->cancel();
    }
}

void QVPausableTimer::cancelListedTimers() {
    for (const auto& timer : liveTimers()) {
        if (timer->params.listed) timer->cancel();
    }
}

std::vector<std::shared_ptr<PausableTimer::State>> QVPausableTimer::liveTimers() const {
    std::vector<std::shared_ptr<PausableTimer::State>> live;
    for (const auto& weak : timers_) {
        if (auto timer = weak.lock()) live.push_back(std::move(timer));
    }
    return live;
}

}  // namespace qv
