#pragma once

#include "qvlibrary/core/QVPausableTimer.hpp"

/// Single delayed calls. An object with several timers takes `TimerControls` instead.
namespace qv::QVTimer {

/// Starts a timer that lasts as long as its handle. Unless `add` is false, `cancelAll` ends it.
inline PausableTimer performWithDelay(Millis delay, Action callback, int repeats = Repeat::once,
                                      bool add = true) {
    return require<QVPausableTimer>().newTimer(delay, std::move(callback), repeats,
                                               {.listed = add});
}

inline void cancelAll() {
    require<QVPausableTimer>().cancelListedTimers();
}

}  // namespace qv::QVTimer
