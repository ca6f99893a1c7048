#pragma once

#include <limits>

#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

class QVChronometer;

struct ChronometerEvent {
    enum class Phase { timeChanged, timeUp };

    Phase phase = Phase::timeChanged;
    const QVChronometer* target = nullptr;
    Millis tick{};
    int tickCount = 0;
    Seconds time{};
    Seconds elapsedTime{};
};

/// The "chronometer" event of every chronometer: `require<ChronometerEvents>().listen(...)`.
struct ChronometerEvents : Event<const ChronometerEvent&> {};

/// A stopwatch or a countdown on the launch clock. Its owner pauses, resumes and stops it, and may
/// destroy it from a listener. At its bound, every tick announces "timeUp" until it is stopped.
class QVChronometer {
public:
    struct Params {
        Millis tick = 1000ms;
        bool countdown = false;
        Seconds initialTime{0};
        Seconds minTime{0};
        Seconds maxTime{std::numeric_limits<double>::infinity()};
    };

    /// It begins stopped and reset, which is announced.
    explicit QVChronometer(const Params& params);

    /// The first tick counts from the last reset, update or resume, not from the start.
    void start();

    void stop();
    void pause();
    void resume();
    void reset();

    void setTime(Seconds time);
    void incrementTime(Seconds delta);
    void increaseTime(Seconds delta) { incrementTime(delta); }
    void decreaseTime(Seconds delta) { incrementTime(-delta); }

    /// Counts the time since the last update.
    void update();

    Seconds time() const { return time_; }

    /// The sizes of all increments since the reset, ticks and bonuses alike.
    Seconds elapsedTime() const { return elapsedTime_; }

    int tickCount() const { return tickCount_; }
    bool stoped() const { return stoped_; }
    bool paused() const { return paused_; }

private:
    void tickEvent();

    Params params_;
    TimerControls timers_;
    Seconds time_{};
    Seconds elapsedTime_{};
    Seconds referenceTime_{};
    int tickCount_ = 0;
    bool stoped_ = true;
    bool paused_ = false;
};

}  // namespace qv
