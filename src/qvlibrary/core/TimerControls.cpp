/*
 * Keeps a list of timers, some named and some anonymous, and passes each call on to the one whose
 * id matches. Ended timers stay in the list until the next start sweeps them out, so lookups by id
 * may still meet one and hasTimer also asks whether it is active. Destroying the list entries is
 * what ends the timers of a dying owner.
 */
#include "qvlibrary/core/TimerControls.hpp"

#include <algorithm>

#include "qvlibrary/core/QVTimer.hpp"

namespace qv {

void TimerControls::startTimer(Millis delay, Action callback, int repeats) {
    startTimer({}, delay, std::move(callback), repeats);
}

void TimerControls::startTimer(std::string id, Millis delay, Action callback, int repeats) {
    // An empty id finds nothing here, so anonymous timers never replace each other.
    stopTimer(id);
    std::erase_if(timers_, [](const NamedTimer& named) { return !named.timer.active(); });
    timers_.push_back(
        {std::move(id), QVTimer::performWithDelay(delay, std::move(callback), repeats)});
}

void TimerControls::pauseTimer(std::string_view id) {
    if (auto* timer = findTimer(id)) timer->pause();
}

void TimerControls::resumeTimer(std::string_view id) {
    if (auto* timer = findTimer(id)) timer->resume();
}

void TimerControls::stopTimer(std::string_view id) {
    if (auto* timer = findTimer(id)) timer->cancel();
}

void TimerControls::pauseAllTimers() {
    for (auto& named : timers_) {
        named.timer.pause();
    }
}

void TimerControls::resumeAllTimers() {
    for (auto& named : timers_) {
        named.timer.resume();
    }
}

void TimerControls::stopAllTimers() {
    // The member is already empty when the old timers are destroyed at the end of this statement.
    std::exchange(timers_, {});
}

bool TimerControls::hasTimer(std::string_view id) const {
    const auto found = std::ranges::find(timers_, id, &NamedTimer::id);
    return !id.empty() && found != timers_.end() && found->timer.active();
}

PausableTimer* TimerControls::findTimer(std::string_view id) {
    const auto found = std::ranges::find(timers_, id, &NamedTimer::id);
    return id.empty() || found == timers_.end() ? nullptr : &found->timer;
}

}  // namespace qv
