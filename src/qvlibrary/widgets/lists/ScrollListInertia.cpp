/*
 * Runs a glide as a frame listener that moves the items by the current speed and then lowers it,
 * until the speed is spent, the items are no longer live or they fit between both borders.
 */
#include "qvlibrary/widgets/lists/ScrollListInertia.hpp"

#include "engine/time/Frames.hpp"
#include "qvlibrary/widgets/lists/ScrollListItems.hpp"

namespace qv {
namespace {

// With no border in the way, a speed of 10 falls below 0.2 after 38 steps and about 98 units.
constexpr double kFriction = 0.9;
constexpr double kMinMoveSpeed = 0.2;

}  // namespace

void ScrollListInertia::startMovementWithSpeed(double speed) {
    speed_ = speed;
    frames_ =
        require<Frames>().enterFrame.listen([this](const FrameEvent&) { moveGroupWithFriction(); });
}

void ScrollListInertia::moveGroupWithFriction() {
    if (!items_.isLive() || std::abs(speed_) < kMinMoveSpeed) return stopMovementWithSpeed();
    moveGroup(speed_);
    speed_ *= kFriction;
}

void ScrollListInertia::moveGroup(double distance) {
    if (distance == 0) return;
    const LayoutAxis axis = items_.orientation();
    items_.lazyLoadAll(onAxis(axis, distance));

    const Bounds bounds = items_.contentBounds();
    const double start = nearEdge(axis, bounds);
    const double end = farEdge(axis, bounds);
    const auto min = items_.minBorder();
    const auto max = items_.maxBorder();
    if (min && max && *min <= start && end <= *max) return stopMovementWithSpeed();
    if (max) distance = std::max(distance, *max - end);
    // Applied last, so the near border wins when the items are shorter than the window: with
    // borders 0 and 300 and items from -50 to 150, a step of 10 becomes 150 and then 50.
    if (min) distance = std::min(distance, *min - start);
    items_.setPosition(items_.position() + onAxis(axis, distance));
}

}  // namespace qv
