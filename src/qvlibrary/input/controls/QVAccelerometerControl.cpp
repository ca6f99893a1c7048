/*
 * Turns accelerometer readings into a point in a rectangle and announces it on the shared bus. A
 * reading first has its parts matched to the screen's axes, then loses the neutral tilt, is scaled
 * and signed, has its gravity limited, and only then becomes the position. calibrate copies the
 * last raw reading, so calling it before a reading has come changes nothing.
 */
#include "qvlibrary/input/controls/QVAccelerometerControl.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {
namespace {

/// Unlike `std::clamp`, it takes limits that are the wrong way round.
double keptWithin(double value, double low, double high) {
    // With limits the wrong way round the result is low: for a value of 3, a low of 5 and a high
    // of 1, min gives 1 and max then gives 5.
    return std::max(low, std::min(value, high));
}

/// The middle of the range at 0, and its ends at -1 and 1.
double placeInRange(double lean, double low, double high) {
    // From 0 to 320, a lean of 0.5 gives (320 + 160) / 2 = 240, while a lean of 2 gives 480 and is
    // held at 320.
    return keptWithin((high + low + lean * (high - low)) / 2, low, high);
}

}  // namespace

QVAccelerometerControl::QVAccelerometerControl() : QVAccelerometerControl(Params{}) {}

QVAccelerometerControl::QVAccelerometerControl(Params params) : params_(std::move(params)) {
    // Must precede front(), which is undefined on an empty vector.
    ensure(!params_.suportedOrientations.empty(),
           "ERROR : GameControl : addAccelerometerControl - Suported orientations is empty!");
    auto& sensors = require<Sensors>();
    // A supported orientation is set first, because setOrientation ignores a device orientation
    // that is not in the list.
    orientation_ = params_.suportedOrientations.front();
    setOrientation(sensors.orientation());
    initialize();
    sensors.setAccelerometerFrequency(params_.frequency);
}

void QVAccelerometerControl::initialize() {
    // Only the position goes back; the neutral tilt and the running total stay.
    position_ = Bounds{params_.xMin, params_.yMin, params_.xMax, params_.yMax}.center();
}

void QVAccelerometerControl::activate() {
    auto& sensors = require<Sensors>();
    // Dropping the old listeners first keeps a second activation from handling each reading twice.
    listeners_.clear();
    listeners_ += sensors.accelerometer.listen([this](const auto& event) { onAccelerate(event); });
    listeners_ += sensors.orientationChanged.listen([this](auto type) { setOrientation(type); });
}

void QVAccelerometerControl::setOrientation(Orientation orientation) {
    if (std::ranges::count(params_.suportedOrientations, orientation)) orientation_ = orientation;
}

QVAccelerometerControl::Tilt QVAccelerometerControl::getGravityForEvent(
    const AccelerometerEvent& event) const {
    // In landscape the device's y axis runs along the screen's width, so the two parts change
    // places.
    if (orientation_ == Orientation::landscapeLeft || orientation_ == Orientation::landscapeRight) {
        return {{event.yGravity, event.xGravity}, {event.yInstant, event.xInstant}};
    }
    return {{event.xGravity, event.yGravity}, {event.xInstant, event.yInstant}};
}

Vec2 QVAccelerometerControl::scaled(Vec2 reading) const {
    const bool reversed = orientation_ == Orientation::portraitUpsideDown ||
                          orientation_ == Orientation::landscapeRight;
    // The device's y points up, and the screen's down.
    const Vec2 onScreen{params_.xAcceleration * reading.x, -params_.yAcceleration * reading.y};
    // With factors of 1, a reading of (0.2, -0.3) becomes (0.2, 0.3), or (-0.2, -0.3) when
    // reversed.
    return reversed ? -onScreen : onScreen;
}

void QVAccelerometerControl::onAccelerate(const AccelerometerEvent& event) {
    raw_ = getGravityForEvent(event);
    // The neutral tilt is stored unscaled, so it has to be subtracted before factors and signs are
    // applied.
    const Vec2 gravity = scaled(raw_.gravity - neutral_.gravity);
    tilt_.gravity = {keptWithin(gravity.x, params_.xGravityMin, params_.xGravityMax),
                     keptWithin(gravity.y, params_.yGravityMin, params_.yGravityMax)};
    tilt_.instant = scaled(raw_.instant - neutral_.instant);
    gravityTotal_ += tilt_.instant;
    // With the default limits and scales, a gravity of 0.5 gives a lean of 1, the edge, and 0.25
    // lies halfway between centre and edge.
    position_ = {placeInRange(params_.xGravityScale * tilt_.gravity.x, params_.xMin, params_.xMax),
                 placeInRange(params_.yGravityScale * tilt_.gravity.y, params_.yMin, params_.yMax)};

    // The z parts pass through as the device gave them, neither calibrated nor scaled.
    const AccelerometerEvent reading{.xGravity = tilt_.gravity.x,
                                     .yGravity = tilt_.gravity.y,
                                     .zGravity = event.zGravity,
                                     .xInstant = tilt_.instant.x,
                                     .yInstant = tilt_.instant.y,
                                     .zInstant = event.zInstant};
    sharedBus().notify(kAccelerometerControlEvent,
                       {reading, position_->x, position_->y, gravityTotal_.x, gravityTotal_.y});
}

}  // namespace qv
