#pragma once

#include <chrono>

namespace engine {

using namespace std::chrono_literals;

using Millis = std::chrono::duration<double, std::milli>;
using Seconds = std::chrono::duration<double>;

constexpr int kStepsPerSecond = 60;
constexpr Millis kStep{1000.0 / kStepsPerSecond};

/// Whether a time made of many steps has reached a moment, rounding aside.
constexpr bool hasReached(Millis time, Millis moment) {
    return time + Millis{0.001} >= moment;
}

/// How often something runs: a plain number, or one of the two names.
struct Repeat {
    static constexpr int once = 1;
    static constexpr int forever = 0;
};

}  // namespace engine
