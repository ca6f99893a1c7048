/*
 * Counts time up or down by adding the launch-clock time that has passed since a stored reference,
 * not by trusting the tick length. Ticks, pauses and manual changes all end in setTime, which
 * clamps the time and emits the event. A listener may destroy the chronometer, so the emit has to
 * stay the last step of each path that reaches it.
 */
#include "qvlibrary/core/clocks/QVChronometer.hpp"

#include "engine/time/Clocks.hpp"

namespace qv {
namespace {

constexpr const char* kTimer = "kChronometerTimer";

}  // namespace

QVChronometer::QVChronometer(const Params& params) : params_(params) {
    reset();
}

void QVChronometer::start() {
    stop();
    stoped_ = false;
    // A negative tick is taken by its size.
    timers_.startTimer(
        kTimer, std::chrono::abs(params_.tick), [this] { tickEvent(); }, Repeat::forever);
}

void QVChronometer::stop() {
    paused_ = false;
    stoped_ = true;
    timers_.stopTimer(kTimer);
}

void QVChronometer::pause() {
    if (stoped_ || paused_) return;
    paused_ = true;
    timers_.pauseTimer(kTimer);
    // Counts the part of a tick that ran before the pause.
    update();
}

void QVChronometer::resume() {
    if (stoped_ || !paused_) return;
    paused_ = false;
    // Moving the reference here leaves the paused time out of the next update.
    referenceTime_ = launchTime();
    timers_.resumeTimer(kTimer);
}

void QVChronometer::reset() {
    tickCount_ = 0;
    elapsedTime_ = {};
    referenceTime_ = launchTime();
    // Comes after the counters are cleared, so the announced event carries zeros.
    setTime(params_.initialTime);
}

void QVChronometer::setTime(Seconds time) {
    using Phase = ChronometerEvent::Phase;
    const bool timeUp =
        params_.countdown ? hasReached(params_.minTime, time) : hasReached(time, params_.maxTime);
    const Seconds bound = params_.countdown ? params_.minTime : params_.maxTime;
    // A countdown with a minimum of 0 that is set to -0.3 ends at 0 and announces timeUp.
    time_ = timeUp ? bound : std::max(params_.minTime, std::min(params_.maxTime, time));
    require<ChronometerEvents>().emit({.phase = timeUp ? Phase::timeUp : Phase::timeChanged,
                                       .target = this,
                                       .tick = params_.tick,
                                       .tickCount = tickCount_,
                                       .time = time_,
                                       .elapsedTime = elapsedTime_});
}

void QVChronometer::incrementTime(Seconds delta) {
    // The full size counts, even where setTime cuts the time off at a bound.
    elapsedTime_ += std::chrono::abs(delta);
    setTime(time_ + delta);
}

void QVChronometer::update() {
    const Seconds now = launchTime();
    // With the reference at 10 s and now at 11.5 s, 1.5 s have passed, and the reference becomes
    // 11.5 s. A countdown goes down by 1.5 s, while the elapsed time grows by 1.5 s.
    const Seconds passed = now - std::exchange(referenceTime_, now);
    incrementTime(params_.countdown ? -passed : passed);
}

void QVChronometer::tickEvent() {
    ++tickCount_;
    update();
}

}  // namespace qv
