/*
 * Moves a marker between two end points in legs, each begun by the completion callback of the one
 * before it. The state of a run travels by value inside that callback, while the marker's position
 * is the sole record of the current value. Starting, pausing, resuming and stopping each announce
 * that value on the shared bus.
 */
#include "qvlibrary/widgets/controls/QVPowerBar.hpp"

#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/style/Images.hpp"

namespace qv {
namespace {

constexpr double kFullPower = 100;

/// From the middle of a side of that length to the end that the direction points at.
double halfRun(double length, double direction) {
    // copysign would take 0 as positive, so an axis without travel needs its own case. A length of
    // 200 with direction -1 gives -100, so the run starts 100 above the centre coordinate and ends
    // 100 below it.
    return direction == 0 ? 0 : std::copysign(length / 2, direction);
}

}  // namespace

QVPowerBar::QVPowerBar(const Params& params)
    : speed(params.speed), animationTimes(params.animationTimes) {
    const auto background = put(requirePicture("ERROR : QVPowerBar : no background image",
                                               [&] { return newImage(params.backgroundImage); }));
    marker_ = put(requirePicture("ERROR : QVPowerBar : no marker image",
                                 [&] { return newImage(params.markerImage); }));

    const Vec2 half{halfRun(background->contentWidth(), params.orientation.x),
                    halfRun(background->contentHeight(), params.orientation.y)};
    const Vec2 center = background->position();
    initial_ = center - half + Vec2{params.markerInsetLeft, params.markerInsetTop};
    final_ = center + half - Vec2{params.markerInsetRight, params.markerInsetBottom};
    reset();
}

void QVPowerBar::start(std::optional<int> finalCount, std::optional<double> finalValue) {
    runLeg({animationTimes, true, finalCount, finalValue});
    announce(PowerBarEvent::Phase::start);
}

void QVPowerBar::startWithValue(double value, int animationCount) {
    // With 10 legs in a full run and a count of 3, the final count is 7: the legs left fall from
    // 10 to 7, and then the glide begins.
    start(animationTimes - animationCount, value);
}

void QVPowerBar::runLeg(Run run) {
    // Compared before the test for no legs left, so that a final count of 0 still glides to its
    // value. An absent final count equals no number.
    const bool atFinalCount = run.legsLeft == run.finalCount;
    if (atFinalCount && run.finalValue) {
        const Vec2 place = getMarkerPositionForValue(*run.finalValue);
        return animateMarker(place.x, place.y, [this] { stop(); });
    }
    if (atFinalCount || run.legsLeft <= 0) return stop();

    const Vec2 end = run.outward ? final_ : initial_;
    --run.legsLeft;
    run.outward = !run.outward;
    animateMarker(end.x, end.y, [this, run] { runLeg(run); });
}

void QVPowerBar::stop() {
    cancelAllTransitions();
    announce(PowerBarEvent::Phase::stop);
}

void QVPowerBar::pause() {
    pauseAllTransitions();
    announce(PowerBarEvent::Phase::pause);
}

void QVPowerBar::resume() {
    resumeAllTransitions();
    announce(PowerBarEvent::Phase::resume);
}

double QVPowerBar::getValue() const {
    const double whole = (final_ - initial_).length();
    if (whole == 0) return 0;
    // Measured back from the end: on a run of 200 with 150 left, the value is 100 * (200 - 150) /
    // 200 = 25.
    const double left = (final_ - marker_->position()).length();
    return kFullPower * std::min(1.0, std::abs((whole - left) / whole));
}

Vec2 QVPowerBar::getMarkerPositionForValue(double value) const {
    return initial_ + (final_ - initial_) * value / kFullPower;
}

void QVPowerBar::animateMarker(double x, double y, Action onComplete) {
    const double distance = (Vec2{x, y} - marker_->position()).length();
    // The time follows the distance, so a short final glide keeps the pace of a full leg: 200
    // units at 0.25 take 800 ms. A speed of 0 or less gives no time at all instead of a division
    // by zero.
    const Millis time{speed > 0 ? distance / speed : 0};
    const TransitionParams glide{.x = x, .y = y, .time = time, .onComplete = std::move(onComplete)};
    startTransition("marker", ownTweens().to(marker_, glide));
}

void QVPowerBar::announce(PowerBarEvent::Phase phase) {
    sharedBus().notify(kPowerBarEvent, {this, phase, getValue()});
}

}  // namespace qv
