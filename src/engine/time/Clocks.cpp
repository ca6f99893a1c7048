/*
 * Reads the launch and wall clocks from the runtime, so a virtual clock can stand in for either.
 */
#include "engine/time/Clocks.hpp"

#include <cmath>

#include "engine/base/Runtime.hpp"

namespace engine {

Seconds WallClock::now() const {
    return std::chrono::system_clock::now().time_since_epoch();
}

Seconds VirtualWallClock::now() const {
    return atLaunch_ + launchTime();
}

Millis launchTime() {
    return require<LaunchClock>().now();
}

Seconds wallTime() {
    return require<WallClock>().now();
}

std::int64_t epochSeconds() {
    // Rounds down before the epoch too: -0.5 becomes -1, where a bare cast gives 0.
    return static_cast<std::int64_t>(std::floor(wallTime().count()));
}

}  // namespace engine
