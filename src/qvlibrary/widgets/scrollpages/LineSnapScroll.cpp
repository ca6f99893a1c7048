/*
 * Follows the finger and, once it is up, tweens the focused builder's leading edge to the origin.
 * A drag or a change of focus sets `needsSnap_`, and `enterFrame` calls `snap` when neither a
 * finger nor a tween is active. `toPos_` serves both phases, as the finger's position and as the
 * tween's. `snap` locks the touch group, and `onMoveEnded` unlocks it whether or not the move was
 * completed.
 */
#include "qvlibrary/widgets/scrollpages/LineSnapScroll.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"

namespace qv {
namespace {

constexpr double kSwipeDistance = 50;

}  // namespace

LineSnapScroll::LineSnapScroll(ScrollPagesBase& scrollPages, LineMosaic& model,
                               const Config& config)
    : ScrollController(scrollPages, model, config.scrollSize, config.onEnterFrame),
      snapSound_(config.snapSound),
      elasticOnBorders_(config.elasticOnBorders),
      focusedIndex_(config.focusedIndex),
      touchGroup_(make<Group>()) {
    // The touch area sits in a group of its own, which gives the snap something to lock.
    scrollPages.insert(0, touchGroup_);
    touchGroup_->insert(touchArea());
}

void LineSnapScroll::focusOnItem(int index) {
    index = nearestIndex(index);
    if (std::exchange(focusedIndex_, index) != index) needsSnap_ = dirtyPosition_ = true;
}

void LineSnapScroll::snap() {
    cancelMove();
    cancelTouch();
    // Written after both cancels, so nothing that they leave in the flags survives. The lock comes
    // later too, since the end of a move unlocks the group.
    needsSnap_ = false;
    dirtyPosition_ = true;
    QVTouchLocker::lockLocalTouch(*touchGroup_);
    if (snapSound_) require<QVAudio>().playSound(snapSound_);
    moveToPosition({.pos = focusPosition(),
                    .transition = pulledPastStart_ ? easing::outQuint : easing::inOutSine});
}

void LineSnapScroll::setScrollEnabled(bool enabled) {
    printText(
        "WARNING :: LineSnapScroll :: setScrollEnabled :: This function is deprecated. Use "
        "setScrollDisabled instead");
    setScrollDisabled(!enabled);
}

void LineSnapScroll::enterFrame() {
    // The tween's position is reported but left in `toPos_`, because `onMoveEnded` takes the last
    // one as the resting place. A finger's position is used once.
    if (toPos_ && animatingContent()) {
        reportPosition(*toPos_);
    } else if (const auto target = std::exchange(toPos_, std::nullopt)) {
        follow(*target);
    }
    if (needsSnap_ && !isFingerDown() && !animatingContent()) snap();
}

bool LineSnapScroll::swallowsTouches() const {
    return animatingContent() || ScrollController::swallowsTouches();
}

void LineSnapScroll::onDragEnded(std::optional<double> travel) {
    toPos_.reset();
    // With the focus on 2, a travel of -80 gives 3 and one of 80 gives 1. At 50 or less the focus
    // stays, and the snap that `follow` asked for takes the content back.
    if (travel && std::abs(*travel) > kSwipeDistance) {
        focusOnItem(focusedIndex_ + (*travel < 0 ? 1 : -1));
    }
}

void LineSnapScroll::onMoveEnded(bool completed) {
    QVTouchLocker::unlockTouch(*touchGroup_);
    const auto target = std::exchange(toPos_, std::nullopt);
    // A cancelled move drops its target and leaves the position dirty.
    if (!completed || !target) return;
    dirtyPosition_ = pulledPastStart_ = false;
    placeContent(*target);
}

void LineSnapScroll::onStart() {
    ScrollController::onStart();
    needsSnap_ = dirtyPosition_ = false;
    if (model().numBuilders() > 0) {
        placeContent(focusPosition());
    } else {
        model().unloadInvisiblePages();
        model().loadVisiblePages();
    }
}

void LineSnapScroll::onStop() {
    ScrollController::onStop();
    needsSnap_ = dirtyPosition_ = false;
}

void LineSnapScroll::follow(double target) {
    needsSnap_ = dirtyPosition_ = true;
    if (!elasticOnBorders_) return reportPosition(target);
    const Range range = windowRange();
    // Kept for `snap`, which returns from a pull past the start with a different easing.
    pulledPastStart_ = target > range.top;
    reportPosition(range.elastic(target));
}

int LineSnapScroll::nearestIndex(int index) const {
    // The lower bound is applied last, so an empty model gives 1 and not 0.
    return std::max(1, std::min(index, model().numBuilders()));
}

double LineSnapScroll::focusPosition() {
    if (model().numBuilders() == 0) return 0;
    focusedIndex_ = nearestIndex(focusedIndex_);  // The focused builder may have been removed.
    return -leadingEdgeOf(focusedIndex_).scrollCoord;
}

}  // namespace qv
