#pragma once

#include <vector>

#include "engine/input/Sensors.hpp"
#include "qvlibrary/core/Signal.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/input/controls/GameControl.hpp"

namespace qv {

/// A reading whose x and y parts are along the screen's axes, calibrated and scaled.
struct AccelerometerControlEvent : AccelerometerEvent {
    double x = 0;
    double y = 0;
    double xGravityTotal = 0;  ///< The sum of every instant value so far.
    double yGravityTotal = 0;
};

inline const Signal<AccelerometerControlEvent> kAccelerometerControlEvent{"accelerometerControl"};

/// Turns the device's tilt into a position in a rectangle, whose centre is the neutral tilt.
class QVAccelerometerControl final : public GameControl {
public:
    struct Params {
        double xMin = screenLeft();
        double xMax = screenRight();
        double yMin = screenTop();
        double yMax = screenBottom();
        double xAcceleration = 1;  ///< A factor on the reading.
        double yAcceleration = 1;
        double xGravityMin = -0.5;
        double xGravityMax = 0.5;
        double yGravityMin = -0.5;
        double yGravityMax = 0.5;
        double xGravityScale = 2;  ///< A gravity of 1 / scale reaches the edge.
        double yGravityScale = 2;
        double frequency = 10;  ///< Readings a second.
        std::vector<Orientation> suportedOrientations{Orientation::portrait,
                                                      Orientation::portraitUpsideDown};
    };

    /// Horizontal and vertical values.
    struct Tilt {
        Vec2 gravity;
        Vec2 instant;
    };

    QVAccelerometerControl();

    /// Throws when no orientation is supported.
    explicit QVAccelerometerControl(Params params);

    void initialize() override;
    void calibrate() override { neutral_ = raw_; }
    void activate() override;
    void deactivate() override { listeners_.clear(); }

    /// One that is not supported changes nothing.
    void setOrientation(Orientation orientation);

    /// The reading's parts that feed the screen's axes, as they are.
    Tilt getGravityForEvent(const AccelerometerEvent& event) const;

    void onAccelerate(const AccelerometerEvent& event);

    /// The values that were last announced.
    const Tilt& tilt() const { return tilt_; }
    Vec2 gravityTotal() const { return gravityTotal_; }

private:
    Vec2 scaled(Vec2 reading) const;

    Params params_;
    Orientation orientation_ = Orientation::portrait;
    Tilt raw_;
    Tilt neutral_;
    Tilt tilt_;
    Vec2 gravityTotal_;
    Connections listeners_;
};

}  // namespace qv
