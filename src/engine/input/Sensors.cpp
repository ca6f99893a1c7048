/*
 * Keeps only the latest values queued and, on each input event, emits an orientation change before
 * any accelerometer reading.
 */
#include "engine/input/Sensors.hpp"

#include <algorithm>
#include <array>

#include "engine/time/Clocks.hpp"
#include "engine/time/Frames.hpp"

namespace engine {

std::string_view nameOf(Orientation orientation) {
    constexpr std::array<std::string_view, 4> kNames{"portrait", "portraitUpsideDown",
                                                     "landscapeLeft", "landscapeRight"};
    return kNames.at(static_cast<std::size_t>(orientation));
}

Sensors::Sensors() : input_(require<Frames>().input.listen([this] { deliver(); })) {}

void Sensors::setAccelerometerFrequency(double frequency) {
    frequency_ = std::clamp<double>(frequency, 1, kStepsPerSecond);
}

void Sensors::deliver() {
    if (std::exchange(orientation_, nextOrientation_) != nextOrientation_) {
        orientationChanged.emit(orientation_);
    }
    const Millis now = launchTime();
    if (!reading_ || !hasReached(now, nextReading_)) return;
    const Millis period = Seconds{1 / frequency_};
    // Less than a step late, the schedule is kept: at 10 a second, 1000 ms is followed by 1100.
    // After a longer lag it restarts from now, with no burst to catch up.
    const bool onTime = now - nextReading_ < kStep;
    nextReading_ = (onTime ? nextReading_ : now) + period;
    accelerometer.emit(*reading_);
}

}  // namespace engine
