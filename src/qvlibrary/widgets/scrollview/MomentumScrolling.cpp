/*
 * Drags and glides content along one axis at a time, and bounces it back from beyond an end.
 * `touch` handles the finger; `step`, called with the current time, measures the content's speed
 * while a finger drags it on a picked axis, and carries the glide on after the release. `held_`
 * lets moves through, `picked_` fixes the axis, and `lastGlideStep_`, set on release, is what
 * makes `step` glide. A new touch-down starts all three over, and so catches content that is still
 * gliding.
 */
#include "qvlibrary/widgets/scrollview/MomentumScrolling.hpp"

#include "engine/display/Stage.hpp"
#include "engine/display/Transition.hpp"
#include "engine/time/Clocks.hpp"

namespace qv {
namespace {

using enum LayoutAxis;

constexpr double kPickDistance = 12;
constexpr double kRestVelocity = 0.01;
constexpr Millis kBounceTime = 400ms;

ScrollDirection directionOn(LayoutAxis axis, bool towardsEnd) {
    if (axis == horizontal) return towardsEnd ? ScrollDirection::left : ScrollDirection::right;
    return towardsEnd ? ScrollDirection::up : ScrollDirection::down;
}

}  // namespace

bool MomentumScrolling::scrolls(LayoutAxis axis) const {
    return !(axis == horizontal ? options_.horizontalScrollDisabled
                                : options_.verticalScrollDisabled);
}

void MomentumScrolling::setPosition(LayoutAxis axis, double position) {
    if (axis == horizontal) {
        content_.setX(position);
    } else {
        content_.setY(position);
    }
}

// With a height of 480, a scroll height of 1000 and a bottom padding of 20, the vertical end is at
// 480 - 1000 - 20 = -540.
double MomentumScrolling::positionOf(LayoutAxis axis, Limit limit) const {
    const Vec2 start{options_.leftPadding, options_.topPadding};
    const Vec2 end{options_.width - options_.scrollWidth - options_.rightPadding,
                   options_.height - options_.scrollHeight - options_.bottomPadding};
    return along(axis, limit == Limit::start ? start : end);
}

std::optional<MomentumScrolling::Limit> MomentumScrolling::passedLimit(LayoutAxis axis) const {
    if (!scrolls(axis)) return std::nullopt;
    // Content shorter than the view counts as past its start wherever it lies, so `bounceBack`
    // sends it to the top.
    const bool tooShort = axis == vertical && options_.scrollHeight < options_.height;
    if (tooShort || position(axis) > positionOf(axis, Limit::start)) return Limit::start;
    if (position(axis) < positionOf(axis, Limit::end)) return Limit::end;
    return std::nullopt;
}

void MomentumScrolling::bounceBack(LayoutAxis axis) {
    const auto limit = passedLimit(axis);
    if (!limit) return;
    const double target = positionOf(axis, *limit);
    if (!options_.isBounceEnabled) return setPosition(axis, target);

    TweenParams bounce{.time = kBounceTime, .easing = easing::outQuad};
    (axis == horizontal ? bounce.x : bounce.y) = target;
    (axis == horizontal ? horizontalBounce_ : verticalBounce_) = tweenTo(content_, bounce);
    if (axis == vertical && scrollBar) {
        if (*limit == Limit::start) {
            scrollBar->toStart();
        } else {
            scrollBar->toEnd();
        }
    }
}

void MomentumScrolling::touch(const TouchEvent& event, Millis touchDown) {
    if (event.phase == TouchPhase::began) return begin(event);
    if (!held_) return;
    if (event.isOver()) {
        return release(event.time, event.time - touchDown <= options_.scrollStopThreshold);
    }
    if (!picked_) pickAxis(event.position());
    drag(event.position());
}

void MomentumScrolling::begin(const TouchEvent& event) {
    halt();
    start_ = previous_ = event.position();
    delta_ = 0;
    picked_.reset();
    sample_.reset();
    tracking_ = true;
    horizontalBounce_ = {};
    verticalBounce_ = {};
    require<Stage>().setFocus(content_, event.id);
    held_ = true;
}

void MomentumScrolling::pickAxis(Vec2 finger) {
    const double across = std::abs(finger.x - start_.x);
    const double down = std::abs(finger.y - start_.y);
    // 12 across and 5 down picks nothing yet; 13 across and 5 down picks horizontal. A tie goes to
    // vertical.
    if (std::max(across, down) <= kPickDistance) return;
    if (scrollBar) scrollBar->show();
    const LayoutAxis axis = across > down ? horizontal : vertical;
    // On a disabled axis nothing is picked, and the next move tries again.
    if (!scrolls(axis)) return;
    picked_ = axis;
    bounceBack(crossAxis(axis));
}

void MomentumScrolling::drag(Vec2 finger) {
    const LayoutAxis axis = movingAxis();
    if (!scrolls(axis)) return;
    const double deltaBefore = std::exchange(delta_, along(axis, finger - previous_));
    // Only the moving axis advances. Until one is picked that is the vertical, so sideways travel
    // adds up and is made good by the first horizontal drag: with the finger 13 units across, the
    // content moves 13 at once.
    previous_ += onAxis(axis, delta_);

    if (passedLimit(axis)) {
        setPosition(axis, position(axis) + delta_ / 2);
    } else {
        setPosition(axis, position(axis) + delta_);
        // A move with no travel on this axis takes its direction from the one before.
        const double lastMove = delta_ != 0 ? delta_ : deltaBefore;
        dragDirection_.reset();
        if (lastMove != 0) dragDirection_ = directionOn(axis, lastMove < 0);
    }
    if (!options_.isBounceEnabled) bounceBack(axis);
    if (axis == vertical && scrollBar && !passedLimit(axis)) scrollBar->follow(position(axis));
}

void MomentumScrolling::release(Millis time, bool keepVelocity) {
    held_ = false;
    tracking_ = false;
    lastGlideStep_ = time;
    dragDirection_.reset();
    if (!keepVelocity) velocity_ = 0;
    // The glide goes the way of the finger's last move: a velocity of 0.5 with a last delta of -3
    // becomes -0.5.
    if (delta_ * velocity_ < 0) velocity_ = -velocity_;
    require<Stage>().releaseFocus(content_);

    // The touch-down may have cut a bounce short on either axis.
    bounceBack(vertical);
    // A picked horizontal axis is left to `glide`, which bounces it if it lies past an end.
    if (picked_ != horizontal) bounceBack(horizontal);
}

void MomentumScrolling::letGo() {
    if (held_) release(launchTime(), false);
}

void MomentumScrolling::halt() {
    lastGlideStep_.reset();
    tracking_ = false;
    velocity_ = 0;
}

std::optional<ScrollDirection> MomentumScrolling::step(Millis now) {
    if (tracking_ && picked_) trackVelocity(now);
    return lastGlideStep_ ? glide(now) : std::nullopt;
}

std::optional<ScrollDirection> MomentumScrolling::glide(Millis now) {
    const Millis elapsed = now - *std::exchange(lastGlideStep_, now);
    // The step goes on after this, so that content released past an end without speed still
    // bounces back below.
    if (std::abs(velocity_) < kRestVelocity) comeToRest();
    setVelocity(velocity_ * options_.friction);

    const LayoutAxis axis = movingAxis();
    if (!scrolls(axis)) return std::nullopt;
    // Friction has been applied once for this step, whatever its length: a velocity of 1 is now
    // 0.972, and 16 ms move the content 15.55 units.
    setPosition(axis, position(axis) + velocity_ * elapsed.count());
    if (axis == vertical && scrollBar) scrollBar->follow(position(axis));
    const auto limit = passedLimit(axis);
    if (!limit) return std::nullopt;
    // Without a picked axis, `release` has already started the bounce.
    if (picked_) bounceBack(axis);
    // The content comes to rest at either end, so the bar fades out also at a sideways one.
    comeToRest();
    return directionOn(axis, limit == Limit::end);
}

void MomentumScrolling::trackVelocity(Millis now) {
    const auto before = std::exchange(sample_, Sample{now, position(*picked_)});
    // The sample is renewed in any case, but content that stood still keeps the velocity it had.
    // Going from -100 to -116 in 16 ms gives -1.
    if (!before || now <= before->time || sample_->position == before->position) return;
    setVelocity((sample_->position - before->position) / (now - before->time).count());
}

void MomentumScrolling::setVelocity(double velocity) {
    velocity_ = std::max(-options_.maxVelocity, std::min(velocity, options_.maxVelocity));
}

void MomentumScrolling::comeToRest() {
    halt();
    if (scrollBar && options_.autoHideScrollBar) scrollBar->fadeOut();
}

}  // namespace qv
