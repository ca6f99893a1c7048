#pragma once

#include "engine/base/Geometry.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

class DisplayObject;

enum class TouchPhase { began, moved, ended, cancelled };

/// What one finger did, in content coordinates.
struct TouchEvent {
    using Phase = TouchPhase;

    Phase phase = Phase::began;
    double x = 0;
    double y = 0;
    double xStart = 0;
    double yStart = 0;
    int id = 0;     ///< The same for every event of one touch.
    Millis time{};  ///< On the launch clock.

    /// The object whose listener is being called; null for the application's listeners.
    DisplayObject* target = nullptr;

    Vec2 position() const { return {x, y}; }
    Vec2 start() const { return {xStart, yStart}; }

    /// Whether this is the touch's last event.
    bool isOver() const { return phase == Phase::ended || phase == Phase::cancelled; }

    TouchEvent withPhase(Phase other) const {
        TouchEvent copy = *this;
        copy.phase = other;
        return copy;
    }
};

/// A touch that ended where it began.
struct TapEvent {
    double x = 0;
    double y = 0;
    int numTaps = 1;  ///< 2 for the second of two quick taps on one spot, and so on.
    Millis time{};
    DisplayObject* target = nullptr;

    Vec2 position() const { return {x, y}; }
};

}  // namespace engine
