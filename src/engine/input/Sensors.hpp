#pragma once

#include <optional>
#include <string_view>

#include "engine/base/Event.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

/// Along the device's own axes, in units of the earth's gravity.
struct AccelerometerEvent {
    double xGravity = 0;
    double yGravity = 0;
    double zGravity = 0;
    double xInstant = 0;
    double yInstant = 0;
    double zInstant = 0;
};

enum class Orientation { portrait, portraitUpsideDown, landscapeLeft, landscapeRight };

std::string_view nameOf(Orientation orientation);

/// How the device is held and moved.
class Sensors {
public:
    Sensors();

    /// The host's latest reading, at the set frequency. A host that gives none sends no events.
    Event<const AccelerometerEvent&> accelerometer;

    Event<Orientation> orientationChanged;

    /// In events a second; at most one a step is sent.
    void setAccelerometerFrequency(double frequency);

    Orientation orientation() const { return orientation_; }

    /// For the host; both take effect in the next step.
    void queueReading(const AccelerometerEvent& reading) { reading_ = reading; }
    void queueOrientation(Orientation orientation) { nextOrientation_ = orientation; }

private:
    void deliver();

    std::optional<AccelerometerEvent> reading_;
    double frequency_ = 10;
    Millis nextReading_{};
    Orientation orientation_ = Orientation::portrait;
    Orientation nextOrientation_ = Orientation::portrait;
    Connection input_;
};

}  // namespace engine
