/*
 * Turns drags and tweens into a wanted content position, and slides pages to new places when the
 * layout changes. The finger and the content's tween move nothing themselves: they write `toPos_`,
 * and a derived class acts on it in `enterFrame`, which runs each frame between start and stop.
 * Whenever the content is then placed, the model unloads the pages that went out of bounds and
 * loads those that came in. Page moves run apart from this, on the pages themselves.
 */
#include "qvlibrary/widgets/scrollpages/ScrollController.hpp"

#include "engine/display/Stage.hpp"
#include "engine/time/Frames.hpp"

namespace qv {
namespace {

constexpr auto kContentAnimation = "contentAnimation";
constexpr double kElasticity = 2;

/// Passes on what the tweens of one round of page moves report.
class PageMoveReports {
public:
    explicit PageMoveReports(ScrollController::PageMoves moves) : moves_(std::move(moves)) {}

    void started() {
        ++underWay_;
        callIfSet(moves_.onStartPageTransition);
    }

    void completed() {
        --underWay_;
        callIfSet(moves_.onCompletePageTransition);
    }

    void cancelled() {
        ++cancelled_;
        callIfSet(moves_.onCancelPageTransition);
        // Completed pages have left `underWay_`, so with three started, one completed and two
        // cancelled, the second cancellation finds 2 == 2 and reports the whole round.
        if (cancelled_ == underWay_) callIfSet(moves_.onCancel);
    }

private:
    ScrollController::PageMoves moves_;
    int underWay_ = 0;
    int cancelled_ = 0;
};

}  // namespace

// The overshoot shrinks to twice its square root: 100 units past an end show as 2 * 10 = 20, and
// 400 as 40.
double ScrollController::Range::elastic(double position) const {
    if (position <= bottom) return bottom - kElasticity * std::sqrt(bottom - position);
    if (position > top) return top + kElasticity * std::sqrt(position - top);
    return position;
}

ScrollController::ScrollController(ScrollPagesBase& scrollPages, LineMosaic& model,
                                   double scrollSize, ProgressListener onEnterFrame)
    : content_(scrollPages.content()),
      model_(model),
      scrollSize_(scrollSize),
      onEnterFrame_(std::move(onEnterFrame)) {
    const Vec2 farCorner = model.pointOf({model.config().maxLimitedSize, scrollSize});
    touchArea_ = make<TouchArea>(Bounds{0, 0, farCorner.x, farCorner.y});
    touchArea_->setVisible(false);
    touchArea_->setHitTestable(true);
    scrollPages.insert(0, touchArea_);
}

void ScrollController::transitionAllPagesToTargetPosition(const PageMoves& moves) {
    PageBuilders builders = model_.builders();
    if (moves.invertedOrder) std::ranges::reverse(builders);

    const auto reports = std::make_shared<PageMoveReports>(moves);
    Millis delay{};
    for (const auto& builder : builders) {
        const auto page = model_.pageOf(*builder);
        if (!page || std::ranges::count(moves.ignoreBuilders, builder) > 0) continue;
        const Vec2 target = model_.pointOf(model_.getTargetPositionForBuilder(*builder));
        // A page already in place uses up no delay step, so the pages that do move start without
        // gaps.
        if (page->position() == target) continue;

        page->toFront();
        transitionTo(page, {.x = target.x,
                            .y = target.y,
                            .time = moves.transitionTime,
                            .delay = delay,
                            .easing = moves.transition,
                            .onStart = [reports] { reports->started(); },
                            .onComplete = [reports] { reports->completed(); },
                            .onCancel = [reports] { reports->cancelled(); }});
        delay += moves.delayStep;
    }
    // With a step of 50 ms, a transition of 500 ms and three moving pages, the last tween starts
    // at 100 and ends at 600, while `delay` has reached 150 and this fires at 650. It fires even
    // when no page had to move.
    if (moves.onComplete) startTimer(delay + moves.transitionTime, moves.onComplete);
}

void ScrollController::removePages(const PageBuilders& builders, PageMoves moves,
                                   std::optional<double> x, std::optional<double> y) {
    // The list may be the model's own, which shrinks meanwhile.
    for (const auto& builder : PageBuilders(builders)) {
        // Each removal shifts the later builders, so the index is looked up afresh; a builder that
        // the model does not have is skipped.
        if (const auto index = model_.getBuilderIndex(*builder)) model_.removeBuilder(*index);
    }
    for (const auto& builder : model_.loadVisiblePages()) {
        if (const auto page = model_.pageOf(*builder)) {
            // Has to come before the transition below, which tweens each page from wherever it
            // stands.
            page->setPosition(x.value_or(page->x()), y.value_or(page->y()));
        }
    }
    // Unloading waits for the end of the moves, so that pages sliding out of bounds exist until
    // then.
    moves.onComplete = [this, onComplete = moves.onComplete] {
        model_.unloadInvisiblePages();
        callIfSet(onComplete);
    };
    transitionAllPagesToTargetPosition(moves);
}

TouchListener ScrollController::newTouchListenerForObjects(TouchListener listener) {
    return QVUtil::newTouchEventListenerForScrollListObjects(*touchArea_, std::move(listener));
}

void ScrollController::cancelTouch() {
    touchArea_->dispatch(TouchEvent{.phase = TouchPhase::cancelled});
}

void ScrollController::onStart() {
    holdUntilStop(touchArea_->touch.listen([this](const TouchEvent& event) {
        if (!swallowsTouches()) onTouch(event);
        return true;
    }));
    holdUntilStop(require<Frames>().enterFrame.listen([this](const FrameEvent&) { enterFrame(); }));
}

void ScrollController::onStop() {
    endDrag(std::nullopt);
}

void ScrollController::moveToPosition(Move move) {
    // The old move's ending clears `animatingContent_`, so it has to come before the flag is set
    // for the new one.
    cancelMove();
    const double from = contentPosition();
    // At 0.5 ms a unit, 1000 units take 500 ms; 100 units would take 50 and are raised to a
    // `minTime` of 200, while 4000 would take 2000 and are cut to a `maxTime` of 800.
    const Millis byDistance{std::abs(from - move.pos) * move.speed};
    const auto ending = [this](bool completed, Action callback) {
        return [this, completed, callback = std::move(callback)] {
            // Cleared before the callbacks, so that a move started from one of them keeps its own
            // flag.
            animatingContent_ = false;
            onMoveEnded(completed);
            callIfSet(callback);
        };
    };

    animatingContent_ = true;
    toPos_ = from;
    transitionTo(
        TweenSpec{
            .tracks = {trackBetween(from, move.pos, [this](double pos) { toPos_ = pos; })},
            .time = move.time.value_or(std::min(std::max(byDistance, move.minTime), move.maxTime)),
            .delay = move.delay,
            .easing = std::move(move.transition),
            .onComplete = ending(true, std::move(move.onComplete)),
            .onCancel = ending(false, std::move(move.onCancel))},
        kContentAnimation);
}

void ScrollController::cancelMove() {
    cancelTransition(kContentAnimation);
}

void ScrollController::setScrollDisabled(bool disabled) {
    // The drag has to be cancelled first: once the flag is set, the default `swallowsTouches`
    // keeps the cancelling event from `onTouch`.
    if (disabled) cancelTouch();
    touchArea_->scrollDisabled_ = disabled;
}

double ScrollController::contentPosition() const {
    return along(axis(), content_.position());
}

void ScrollController::showPosition(double position) {
    placeContent(position);
    callIfSet(onEnterFrame_, *this,
              Progress{-position, model_.totalScrollableSize() - scrollSize_});
}

void ScrollController::reportPosition(double position) {
    content_.setPosition(model_.pointOf({along(crossAxis(axis()), content_.position()), position}));
    callIfSet(onEnterFrame_, *this,
              Progress{-position, model_.totalScrollableSize() - scrollSize_});
    model_.unloadInvisiblePages();
    model_.loadVisiblePages();
}

void ScrollController::placeContent(double position) {
    content_.setPosition(model_.pointOf({along(crossAxis(axis()), content_.position()), position}));
    model_.unloadInvisiblePages();
    model_.loadVisiblePages();
}

ScrollController::Range ScrollController::windowRange() const {
    // Content of 1000 in a window of 400 gives -600 to 0. Content shorter than the window gives 0
    // to 0, so it rests at its start.
    return {std::min(0.0, scrollSize_ - model_.totalScrollableSize()), 0};
}

double ScrollController::scrollSizeOf(const PageBuilder& builder) const {
    return along(axis(), builder.scrollSize);
}

PagePlace ScrollController::leadingEdgeOf(int index) const {
    const PageBuilder& builder = model_.builderAt(index);
    PagePlace place = model_.getTargetPositionForBuilder(builder);
    place.scrollCoord -= scrollSizeOf(builder) / 2;
    return place;
}

void ScrollController::onTouch(const TouchEvent& event) {
    const double touchPos = along(axis(), event.position());
    if (event.isOver()) {
        const bool lifted = drag_ && event.phase == TouchPhase::ended;
        return endDrag(lifted ? std::optional(touchPos - drag_->startTouchPos) : std::nullopt);
    }

    // A drag that an object on a page has handed over begins with a move.
    if (event.phase == TouchPhase::began || !drag_) {
        require<Stage>().setFocus(*touchArea_);
        drag_ = {contentPosition(), touchPos};
        onDragBegan();
    }
    if (event.phase == TouchPhase::moved && drag_) {
        // Measured from the drag's start, not from the last move: content at -100 and a finger
        // gone from 300 to 260 give -140.
        toPos_ = drag_->startPos + (touchPos - drag_->startTouchPos);
    }
}

void ScrollController::endDrag(std::optional<double> travel) {
    require<Stage>().releaseFocus(*touchArea_);
    // The drag is cleared before the hook runs, so `isFingerDown` is already false there, and a
    // second ending does not call it again.
    if (std::exchange(drag_, std::nullopt)) onDragEnded(travel);
}

}  // namespace qv
