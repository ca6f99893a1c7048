#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace support {

/// Whether it comes to hold within that much real time, with no step of the game meanwhile, as
/// the save writer's own clock brings it: looked at every 20 ms.
inline bool holdsWithin(std::chrono::milliseconds time, const std::function<bool()>& holds) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
        if (holds()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return holds();
}

}  // namespace support
