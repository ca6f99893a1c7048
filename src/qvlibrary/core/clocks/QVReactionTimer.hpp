#pragma once

#include "qvlibrary/core/QVStateMachine.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

class QVReactionTimer;

/// Until "stop", the stop time and the reaction time are those of the measurement before.
struct ReactionTimerEvent {
    enum class Phase { start, goal, stop };

    Phase phase = Phase::start;
    const QVReactionTimer* target = nullptr;
    Millis startTime{};
    Millis stopTime{};
    Millis reactionTime{};
};

/// The "reactionTimer" event of every reaction timer.
struct ReactionTimerEvents : Event<const ReactionTimerEvent&> {};

/// Waits, announces a goal, and measures the time from the goal to the stop. Paused time never
/// counts, and a paused timer can only be resumed or reset.
class QVReactionTimer {
public:
    enum class State { stoped, started, goal, startedPaused, goalPaused };

    struct Params {
        Millis timegoal = 0ms;    ///< From the start to the goal.
        Millis timeout = 5000ms;  ///< From the goal until it stops by itself.
    };

    explicit QVReactionTimer(const Params& params);

    void start() { machine_.transitionWithInput(Input::start); }
    void strikeGoal() { machine_.transitionWithInput(Input::reachGoal); }
    void stop() { machine_.transitionWithInput(Input::stop); }
    void pause() { machine_.transitionWithInput(Input::pause); }
    void resume() { machine_.transitionWithInput(Input::resume); }
    void reset() { machine_.transitionWithInput(Input::reset); }

    State state() const { return machine_.state(); }

    /// Negative when the stop came before the goal.
    Millis reactionTime() const { return times_.reaction; }

private:
    enum class Input { start, reachGoal, pause, resume, stop, reset };
    using Machine = QVStateMachine<QVReactionTimer, State, Input>;

    struct Times {
        Millis start{};
        Millis stop{};
        Millis reaction{};
        Millis paused{};
        Millis pauseStart{};
    };

    static const Machine::Definition& definition();

    void onStart();
    void onGoal();
    void onStop();
    void onPause();
    void onResume();
    void onReset();
    void announce(ReactionTimerEvent::Phase phase) const;

    Params params_;
    Times times_;
    TimerControls timers_;
    Machine machine_;
};

}  // namespace qv
