#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qvlibrary/core/QVPausableTimer.hpp"

namespace qv {

/// The timers of one object, as its base class or its member. They die with it, so their callbacks
/// may capture `this`. An id that has no timer is ignored.
class TimerControls {
public:
    void startTimer(Millis delay, Action callback, int repeats = Repeat::once);

    /// Replaces the timer of that id, running or paused.
    void startTimer(std::string id, Millis delay, Action callback, int repeats = Repeat::once);

    void pauseTimer(std::string_view id);
    void resumeTimer(std::string_view id);
    void stopTimer(std::string_view id);

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

    /// Whether the timer of that id has a tick to come, paused or not.
    bool hasTimer(std::string_view id) const;

private:
    struct NamedTimer {
        std::string id;  ///< Empty for an anonymous timer.
        PausableTimer timer;
    };

    PausableTimer* findTimer(std::string_view id);

    std::vector<NamedTimer> timers_;
};

}  // namespace qv
