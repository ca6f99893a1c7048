#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/time/Duration.hpp"

namespace desktop {

/// Keeps the game's fixed steps in line with real time, whatever the display's rate.
class Pacer {
public:
    using Clock = std::chrono::steady_clock;

    /// Time that would take more steps than this to make up is let go.
    static constexpr int kMostSteps = 6;

    explicit Pacer(Clock::time_point start) : next_(start) {}

    Clock::time_point nextStep() const { return next_; }

    /// How many steps to run now. Being a little late costs no second step, so that a display
    /// which is close to the game's own rate gets one step a frame.
    int takeSteps(Clock::time_point now) {
        if (now < next_) return 0;
        const double late = (now - next_) / engine::kStep;
        if (late > kMostSteps) {
            next_ = now + kStep;
            return kMostSteps;
        }
        const int steps = std::max(static_cast<int>(std::lround(late)), 1);
        next_ += steps * kStep;
        return steps;
    }

private:
    static constexpr auto kStep = std::chrono::round<Clock::duration>(engine::kStep);

    Clock::time_point next_;
};

}  // namespace desktop
