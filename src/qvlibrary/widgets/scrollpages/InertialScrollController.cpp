/*
 * Turns finger moves, tween steps and leftover speed into one target position a frame. A
 * subclass's `enterFrame` asks `advance` for the target, then `takeTarget` whether to show it.
 * `toPos_` holds the pending request, and `oldPos_` the one that the next velocity is measured
 * from.
 */
#include "qvlibrary/widgets/scrollpages/InertialScrollController.hpp"

namespace qv {
namespace {

constexpr double kPagesFriction = 0.92;
constexpr double kLeastVelocity = 1.6;

}  // namespace

InertialScrollController::InertialScrollController(ScrollPagesBase& scrollPages, LineMosaic& model,
                                                   double scrollSize,
                                                   std::optional<double> startPosition,
                                                   ProgressListener onEnterFrame)
    : ScrollController(scrollPages, model, scrollSize, std::move(onEnterFrame)),
      startPosition_(startPosition.value_or(0)) {
    if (startPosition) toPos_ = -*startPosition;
}

void InertialScrollController::setScrollPosition(double position) {
    // With both equal, the next `advance` under a finger measures a velocity of 0, so the jump
    // itself starts no glide.
    toPos_ = oldPos_ = -position;
    stopGlide();
    if (gameObject_state() != LifeState::dead) enterFrame();
}

std::optional<double> InertialScrollController::advance() {
    if (!isFingerDown() && !animatingContent()) {
        // A release at 10 glides on by 9.2, then 8.464; from 1.6 or less it stops.
        vel_ = std::abs(vel_) > kLeastVelocity ? vel_ * kPagesFriction : 0;
        return toPos_.value_or(contentPosition() + vel_);
    }
    // A finger held still keeps the velocity of its last move, which the glide takes on release.
    if (toPos_) vel_ = *toPos_ - std::exchange(oldPos_, *toPos_);
    return toPos_;
}

bool InertialScrollController::takeTarget(std::optional<double> target) {
    // The first frame after a start is shown even when the content is already in place.
    if (!target || (*target == contentPosition() && !firstUpdate_)) return false;
    firstUpdate_ = false;
    toPos_.reset();
    return true;
}

void InertialScrollController::onStart() {
    ScrollController::onStart();
    firstUpdate_ = true;
    oldPos_ = -startPosition_;
    stopGlide();
    enterFrame();
}

}  // namespace qv
