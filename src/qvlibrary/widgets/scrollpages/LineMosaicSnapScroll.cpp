/*
 * Lets the content follow the finger and glide, and once it rests, tweens the line across the
 * origin to its centre. `enterFrame` starts that snap when the velocity is 0; `focusOnItem` starts
 * one for a chosen builder. While `snappingContent_` is set, frames show the tween's positions
 * unchanged, and touches and further focus requests are refused. Arrival and cancellation both
 * clear the flag.
 */
#include "qvlibrary/widgets/scrollpages/LineMosaicSnapScroll.hpp"

#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

LineMosaicSnapScroll::LineMosaicSnapScroll(ScrollPagesBase& scrollPages, LineMosaic& model,
                                           const Config& config)
    : InertialScrollController(scrollPages, model, config.scrollSize, config.startPosition,
                               config.onEnterFrame),
      focusOffset_(config.leftFocusOffset),
      borderOffset_(config.borderOffset),
      snapSound_(config.snapSound),
      focusedIndex_(config.focusedIndex) {
    ensure(config.leftFocusOffset == config.rightFocusOffset,
           "LineMosaicSnapScroll :: Error known issue when leftFocusOffset and rightFocusOffset "
           "are different");
    touchArea().translate(config.touchAreaOffset.x, config.touchAreaOffset.y);
}

PagePlace LineMosaicSnapScroll::getPositionOfBuilderInModel(int index) const {
    return model().getTargetPositionForBuilder(model().builderAt(index));
}

void LineMosaicSnapScroll::focusOnItem(int index) {
    index = std::max(1, std::min(index, model().numBuilders()));
    if (snappingContent_ || index == focusedIndex_) return;
    focusedIndex_ = index;
    snap(index);
}

void LineMosaicSnapScroll::enterFrame() {
    // `advance` is passed over during a snap, so the tween's steps never turn into velocity.
    const auto target = snappingContent_ ? toPos_ : advance();
    if (!takeTarget(target, animatingContent())) {
        if (target && velocity() == 0) snap(std::nullopt);
        return;
    }
    // A snap starts from where the ends have put the content, so they must not act on it again.
    if (snappingContent_) return showPosition(*target);

    const Range ends = range();
    // The snap waits for a velocity of 0, so ending the glide here lets it bring the content back
    // sooner.
    if (*target <= ends.bottom || *target > ends.top) stopGlide();
    showPosition(ends.elastic(*target));
}

void LineMosaicSnapScroll::snap(std::optional<int> index) {
    const int count = model().numBuilders();
    if (isFingerDown() || animatingContent() || count == 0) return;

    if (!index) index = model().getBuilderIndexForPositionClamped(contentPosition());
    const int last = std::max(1, count - focusOffset_);
    // With 10 builders and an offset of 2 the focus stays within 3 to 8, so a request for 1 gives
    // 3.
    focusedIndex_ = std::min(std::max(*index, 1 + focusOffset_), last);

    const double position = -getPositionOfBuilderInModel(focusedIndex_).scrollCoord;
    // Content that rests in place needs no tween and no sound; without this return, it would snap
    // again and again.
    if (contentPosition() == position) return;
    if (snapSound_) require<QVAudio>().playSound(snapSound_);

    const auto arrive = [this, position] {
        snappingContent_ = false;
        toPos_.reset();
        showPosition(position);
    };
    snappingContent_ = true;
    moveToPosition({.pos = position,
                    .transition = easing::inOutSine,
                    .onComplete = arrive,
                    .onCancel = [this] { snappingContent_ = false; }});
}

ScrollController::Range LineMosaicSnapScroll::range() const {
    const int count = model().numBuilders();
    if (count == 0) return {};
    // Ten builders of 50, one to a line, with an offset of 2 and no border offset: -500 to 0
    // shrinks to -400 to -100.
    Range ends{borderOffset_ - model().totalScrollableSize(), -borderOffset_};
    for (int i = 1; i <= std::min(focusOffset_, count); ++i) {
        ends.top -= scrollSizeOf(model().builderAt(i));
        ends.bottom += scrollSizeOf(model().builderAt(count + 1 - i));
    }
    return ends;
}

}  // namespace qv
