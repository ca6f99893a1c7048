/*
 * Turns touches and frames into movement of one group, view_, inside a fixed window. A touch on
 * the background or the content ends up in onTouch, which hands it to momentum_ and then to the
 * caller's listener; onFrame lets momentum_ carry on between touches. The scroll methods move the
 * same group by tween. Changes of content or size gather in changes_ and are applied together by a
 * timer 2 ms later, so the scrollable area and the scroll bar lag behind the call that asked for
 * them.
 */
#include "qvlibrary/widgets/scrollview/WidgetScrollView.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Stage.hpp"
#include "engine/display/Transition.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

/// Android reports a resting finger as moving.
bool isTremor(const TouchEvent& event) {
    // Both axes must stay under this: a move of (19, 19) is a tremor, one of (20, 0) is a drag.
    constexpr double kAndroidSlop = 20;
    const Vec2 moved = event.position() - event.start();
    return platform().android && !event.isOver() && std::abs(moved.x) < kAndroidSlop &&
           std::abs(moved.y) < kAndroidSlop;
}

/// The widget that a touch's target is, or whose content view it is.
Widget* widgetOf(DisplayObject& target) {
    // A content view is a plain group, so this cast fails for it and its parent, the scroll view,
    // is returned. A target that fits neither case gives null.
    if (auto* widget = dynamic_cast<Widget*>(&target)) return widget;
    return dynamic_cast<WidgetScrollView*>(target.parent());
}

}  // namespace

WidgetScrollView::WidgetScrollView(ScrollViewOptions options)
    : Container(options.width, options.height),
      Widget(options.id, Type::scrollView),
      options_(std::move(options)),
      view_(Group::add<Group>()),
      holder_(view_->add<Group>()),
      fixedGroup_(Group::add<Group>()),
      momentum_(*view_, options_) {
    options_.isLocked |= options_.horizontalScrollDisabled && options_.verticalScrollDisabled;
    options_.scrollWidth = std::max(options_.scrollWidth, options_.width);
    options_.scrollHeight = std::max(options_.scrollHeight, options_.height);

    const auto background = Group::add<Rect>(0, 0, options_.width, options_.height);
    background->toBack();
    background->setFillColor(options_.backgroundColor);
    background->setVisible(!options_.hideBackground);
    // Hidden or not, the background takes touches, so a drag can start where there is no content.
    background->setHitTestable(true);
    // The container counts from its centre, so half the window is taken off: 320 by 480 puts the
    // holder at (-160, -240).
    holder_->setPosition(-options_.width / 2, -options_.height / 2);
    view_->setY(options_.topPadding);

    listeners_ += background->touch.listen([this](const TouchEvent& event) {
        view_->dispatch(event);
        return true;
    });
    listeners_ += view_->touch.listen([this](const TouchEvent& event) {
        onTouch(event);
        return true;
    });
    listeners_ += require<Frames>().enterFrame.listen(
        [this](const FrameEvent& frame) { onFrame(frame.time); });
    placeWidget(*this, {options_.left, options_.top, options_.x, options_.y});
}

void WidgetScrollView::onFinalize() {
    // These handlers and the timer below capture this, so they have to end with the view.
    listeners_.clear();
    require<Stage>().releaseFocus(*view_);
    removeAndReset(momentum_.scrollBar);
    changeTimer_.cancel();
}

void WidgetScrollView::onTouch(TouchEvent event) {
    if (event.phase == TouchPhase::began) touchDown_ = event.time;
    if (event.phase == TouchPhase::moved && !touchDown_) {
        // A touch can arrive in mid-drag, without its start. The start is sent through view_
        // first, which comes back into this method and sets touchDown_ before the move is handled.
        view_->dispatch(event.withPhase(TouchPhase::began));
    }
    const Millis touchDown = touchDown_.value_or(event.time);
    if (event.isOver()) touchDown_.reset();
    // Done after touchDown_ is settled, so a tremor is passed on as another start without shifting
    // the time of the real one.
    if (isTremor(event)) event.phase = TouchPhase::began;

    // A locked view stays still, but its listener hears the touch all the same.
    if (!options_.isLocked) momentum_.touch(event, touchDown);
    event.target = this;
    callIfSet(
        options_.listener,
        ScrollViewEvent{.touch = event, .target = this, .direction = momentum_.dragDirection()});
}

void WidgetScrollView::onFrame(Millis now) {
    if (const auto direction = momentum_.step(now)) {
        callIfSet(
            options_.listener,
            ScrollViewEvent{.target = view_.get(), .direction = direction, .limitReached = true});
    }
    if (xScale() != 1 || yScale() != 1) {
        setScale(1);
        scale();
    }
}

void WidgetScrollView::scale(double, double) const {
    printText("widget.newScrollView\tDoes not support scaling");
}

void WidgetScrollView::takeFocus(const TouchEvent& event) {
    if (event.target) {
        require<Stage>().releaseFocus(*event.target);
        // The widget must let go before the new start is dispatched: when it is this very view,
        // loseFocus would otherwise clear the touchDown_ just set.
        if (Widget* widget = widgetOf(*event.target)) widget->loseFocus();
    }
    view_->dispatch(event.withPhase(TouchPhase::began));
}

void WidgetScrollView::loseFocus() {
    touchDown_.reset();
    momentum_.letGo();
}

Ref<Tween> WidgetScrollView::scrollToPosition(ScrollTarget target) {
    momentum_.comeToRest();
    target.x = target.x.value_or(view_->x());
    target.y = target.y.value_or(view_->y());
    return startScroll(std::move(target));
}

Ref<Tween> WidgetScrollView::scrollTo(Edge position, Millis time, Action onComplete) {
    ScrollTarget target{.time = time, .onComplete = [this, onComplete] {
                            // The callback may drop the last reference to this view, and momentum_
                            // is still needed after it.
                            const auto keepAlive = ref();
                            callIfSet(onComplete);
                            momentum_.comeToRest();
                        }};
    switch (position) {
        case Edge::top: target.y = options_.topPadding; break;
        case Edge::left: target.x = options_.leftPadding; break;
        case Edge::bottom:
            // A window of 480, content of 1200 and a padding of 20 give y = 480 - 1200 - 20 =
            // -740.
            target.y = options_.height - holder_->height() - options_.bottomPadding;
            break;
        case Edge::right:
            target.x = options_.width - holder_->width() - options_.rightPadding;
            break;
    }
    return startScroll(std::move(target));
}

Ref<Tween> WidgetScrollView::startScroll(ScrollTarget target) {
    // Ended tweens are dropped here so that scrolls_ does not grow with each call; running ones
    // stay.
    std::erase_if(scrolls_, [](const auto& tween) { return !tween->active(); });
    return scrolls_.emplace_back(
        std::make_shared<Tween>(tweenTo(*view_, {.x = target.x,
                                                 .y = target.y,
                                                 .time = target.time,
                                                 .easing = easing::inOutQuad,
                                                 .onComplete = std::move(target.onComplete)})));
}

void WidgetScrollView::insert(int index, const Ref<DisplayObject>& object) {
    // Has to be asked before the insertion, which makes holder_ the parent. An object that is only
    // moved within the content thus gets no second finalize handler.
    const bool isNew = object && object->parent() != holder_.get();
    holder_->insert(index, object);
    if (isNew) {
        object->finalize.add(lifetime().guard([this] {
            if (!isReleased()) changesToCome().measureContent = true;
        }));
    }
    changesToCome().measureContent = true;
    rebuildScrollBar();
}

void WidgetScrollView::setScrollWidth(double width) {
    changesToCome().scrollWidth = width;
}

void WidgetScrollView::setScrollHeight(double height) {
    changesToCome().scrollHeight = height;
    rebuildScrollBar();
}

void WidgetScrollView::setIsLocked(bool isLocked) {
    // A locked view would not hear the end of a drag that is under way.
    if (isLocked) momentum_.letGo();
    options_.isLocked = isLocked;
    options_.verticalScrollDisabled = isLocked;
    rebuildScrollBar();
}

void WidgetScrollView::rebuildScrollBar() {
    if (options_.hideScrollBar) return;
    // The old bar goes at once; the new one waits for apply, when the content's size is known. In
    // a locked view the request is withdrawn.
    removeAndReset(momentum_.scrollBar);
    changesToCome().makeScrollBar = !options_.isLocked;
}

WidgetScrollView::Changes& WidgetScrollView::changesToCome() {
    // The first request starts the timer and later ones join it, so twenty insertions in a row
    // measure the content once. The exchange empties changes_ before apply runs, so the next batch
    // starts blank.
    if (!changeTimer_.active()) {
        changeTimer_ = Timer(2ms, [this] { apply(std::exchange(changes_, {})); });
    }
    return changes_;
}

void WidgetScrollView::apply(const Changes& changes) {
    // Measuring only enlarges the area: with scrollHeight at 900, content that shrinks to 600
    // leaves it at 900.
    if (changes.measureContent) {
        const Size content = holder_->size();
        options_.scrollWidth = std::max({options_.scrollWidth, content.width, options_.width});
        options_.scrollHeight = std::max({options_.scrollHeight, content.height, options_.height});
    }
    // A size that was set outright wins over the measured one, even when smaller: 300 set against
    // content of 900 gives 300, until a later measurement raises it.
    options_.scrollWidth = changes.scrollWidth.value_or(options_.scrollWidth);
    options_.scrollHeight = changes.scrollHeight.value_or(options_.scrollHeight);

    if (changes.makeScrollBar && !options_.verticalScrollDisabled &&
        options_.scrollHeight > options_.height) {
        momentum_.scrollBar = fixedGroup_->add<ScrollBar>(options_);
        view_->setY(options_.topPadding);
        if (!options_.autoHideScrollBar) momentum_.scrollBar->show();
    }
}

}  // namespace qv
