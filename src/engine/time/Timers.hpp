#pragma once

#include <memory>
#include <vector>

#include "engine/base/Lifetime.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

/// The owner of a delayed call, which is cancelled when the handle is destroyed or assigned to.
/// An empty or finished handle is harmless.
class [[nodiscard]] Timer {
public:
    Timer() = default;

    /// Calls back `repeats` times, `delay` apart: at most once a step, and never in this step.
    Timer(Millis delay, Action callback, int repeats = Repeat::once);

    Timer(Timer&&) noexcept = default;
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel();
    void pause();
    void resume();

    /// Whether a tick is still to come, paused or not.
    bool active() const;
    bool paused() const;

    /// The time until the next tick.
    Millis remaining() const;

    /// The ticks so far, counting one that is being delivered.
    int ticks() const;

    /// How long after its time the last tick came: ticks wait for a step, and a late one is not
    /// made up for.
    Millis lateness() const;

private:
    friend class Timers;
    struct State;

    std::shared_ptr<State> state_;
};

/// Runs every timer, in the order in which they were started.
class Timers {
public:
    Timers();
    ~Timers();

    void update();
    int liveCount() const;

private:
    friend class Timer;

    std::vector<std::shared_ptr<Timer::State>> timers_;
};

}  // namespace engine
