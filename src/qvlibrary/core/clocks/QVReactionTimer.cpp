/*
 * Drives a reaction measurement through a state machine whose transitions call the hooks below.
 * Starting sets a timer that strikes the goal, and the goal sets a second one that stops the
 * measurement if nobody else does. The hooks share one set of times, from which the stop works out
 * the reaction with paused time taken off.
 */
#include "qvlibrary/core/clocks/QVReactionTimer.hpp"

#include "engine/time/Clocks.hpp"

namespace qv {

using Phase = ReactionTimerEvent::Phase;

QVReactionTimer::QVReactionTimer(const Params& params)
    : params_(params), machine_(*this, definition()) {}

// The table is built on the first call and shared by all reaction timers, so a hook is stored as a
// member pointer and is given its timer when it runs.
auto QVReactionTimer::definition() -> const Machine::Definition& {
    using Self = QVReactionTimer;
    struct Row {
        State from;
        Input input;
        State to;
        void (Self::*hook)();
    };
    // Each paused state resumes only to the state it came from, which is why there are two of
    // them. Neither has a row for stop or for the goal.
    static constexpr Row kRows[] = {
        {State::stoped, Input::start, State::started, &Self::onStart},
        {State::stoped, Input::reset, State::stoped, &Self::onReset},
        {State::started, Input::pause, State::startedPaused, &Self::onPause},
        {State::started, Input::reachGoal, State::goal, &Self::onGoal},
        {State::started, Input::stop, State::stoped, &Self::onStop},
        {State::started, Input::reset, State::stoped, &Self::onReset},
        {State::goal, Input::pause, State::goalPaused, &Self::onPause},
        {State::goal, Input::stop, State::stoped, &Self::onStop},
        {State::goal, Input::reset, State::stoped, &Self::onReset},
        {State::startedPaused, Input::resume, State::started, &Self::onResume},
        {State::startedPaused, Input::reset, State::stoped, &Self::onReset},
        {State::goalPaused, Input::resume, State::goal, &Self::onResume},
        {State::goalPaused, Input::reset, State::stoped, &Self::onReset},
    };
    static const Machine::Definition kDefinition = [] {
        Machine::Definition built{.initialState = State::stoped};
        for (const Row& row : kRows) {
            built.states[row.from].transitionTable[row.input] = {
                row.to, [hook = row.hook](Self& timer, const auto&...) { (timer.*hook)(); }};
        }
        return built;
    }();
    return kDefinition;
}

void QVReactionTimer::onStart() {
    times_.start = launchTime();
    // Only the pause total is cleared; the stop and reaction of the measurement before remain
    // until the next stop.
    times_.paused = {};
    timers_.startTimer(params_.timegoal, [this] { strikeGoal(); });
    announce(Phase::start);
}

void QVReactionTimer::onGoal() {
    announce(Phase::goal);
    timers_.startTimer(params_.timeout, [this] { stop(); });
}

void QVReactionTimer::onStop() {
    // Ends whichever timer is still pending, the one for the goal or the one for the timeout.
    timers_.stopAllTimers();
    times_.stop = launchTime();
    // Started at 1000 ms with a timegoal of 2000 ms and 500 ms of pauses, the goal falls at 3500
    // ms, so a stop at 3900 ms gives 400 ms. The goal is the planned one, not the moment it was
    // announced.
    times_.reaction = times_.stop - (times_.start + params_.timegoal + times_.paused);
    announce(Phase::stop);
}

void QVReactionTimer::onPause() {
    times_.pauseStart = launchTime();
    timers_.pauseAllTimers();
}

void QVReactionTimer::onResume() {
    // Adds up, since one measurement may be paused several times.
    times_.paused += launchTime() - times_.pauseStart;
    timers_.resumeAllTimers();
}

void QVReactionTimer::onReset() {
    // Clears the last reaction time as well, and announces nothing.
    times_ = {};
    timers_.stopAllTimers();
}

void QVReactionTimer::announce(Phase phase) const {
    require<ReactionTimerEvents>().emit({phase, this, times_.start, times_.stop, times_.reaction});
}

}  // namespace qv
