#pragma once

#include <memory>
#include <vector>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The owner of one of the library's timers, which is cancelled when the handle is destroyed or
/// assigned to. An empty or finished handle is harmless.
class [[nodiscard]] PausableTimer {
public:
    PausableTimer() = default;
    PausableTimer(PausableTimer&&) noexcept = default;
    PausableTimer& operator=(PausableTimer&& other) noexcept;
    ~PausableTimer();

    void pause();

    /// Completes the interval that was running, then ticks a full duration apart.
    void resume();
    void cancel();

    /// Whether a tick is still to come, paused or not.
    bool active() const;
    bool paused() const;

    /// The ticks delivered so far; a callback sees the count before its own tick.
    int counter() const;

    /// The time until the next tick, before the speed factor.
    Millis remainingTime() const;

    /// How long after its time the last tick came, before the speed factor. A count that must keep
    /// to time makes up for it: ticks come at most once a step.
    Millis lateness() const;

private:
    friend class QVPausableTimer;
    struct State;

    std::shared_ptr<State> state_;
};

struct TimerParams {
    /// Runs after the last tick, also when that tick's callback cancelled the timer; never for a
    /// timer cancelled otherwise, destroyed or endless.
    Action onEnd;
    bool listed = false;  ///< It is on the list that `QVTimer::cancelAll` ends.
};

/// Makes the library's timers, and can pause, resume, cancel or pace all of them.
class QVPausableTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    /// Multiplies the delays of timers that are started or resumed from now on.
    double speed = NORMAL;

    PausableTimer newTimer(Millis duration, Action callback, int count = Repeat::once,
                           TimerParams params = {});

    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers();
    void cancelListedTimers();

private:
    std::vector<std::shared_ptr<PausableTimer::State>> liveTimers() const;

    std::vector<std::weak_ptr<PausableTimer::State>> timers_;
};

}  // namespace qv
