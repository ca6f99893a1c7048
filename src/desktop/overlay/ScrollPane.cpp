/*
 * Shows part of a tall content and moves it with a dragging finger. setContentHeight() works out
 * range_, the furthest the content can scroll, and the thumb's height; scrollTo() clamps the
 * offset to 0 and range_ and places both by it. onTouch() reckons from the offset at the start of
 * the drag.
 */
#include "desktop/overlay/ScrollPane.hpp"

#include "engine/display/Stage.hpp"

namespace desktop {
namespace {

constexpr double kThumbWidth = 4;
constexpr double kThumbInset = 2;
constexpr double kShortestThumb = 20;

}  // namespace

ScrollPane::ScrollPane(const Bounds& frame) : Container(frame.width(), frame.height()) {
    setPosition(frame.center());
    // Unseen but hit-testable, so that a drag can begin between the content's shapes.
    const auto ground = add<Rect>(centeredBox(frame.size()));
    ground->setVisible(false);
    ground->setHitTestable(true);
    content_ = put(make<Group>(), -width() / 2, 0);
    thumb_ = add<RoundedRect>(width() / 2 - kThumbInset - kThumbWidth / 2, 0, kThumbWidth,
                              kShortestThumb, kThumbWidth / 2);
    thumb_->setFillColor(look::kInk.withAlpha(0.35));
    thumb_->setAnchorY(0);
    setContentHeight(0);

    touch.add([this](const TouchEvent& event) { return onTouch(event); });
    tap.add([](const TapEvent&) { return true; });
}

void ScrollPane::setContentHeight(double contentHeight) {
    range_ = std::max(contentHeight - height(), 0.0);
    thumb_->setVisible(range_ > 0);
    // A pane of 100 on a content of 400 gets a thumb of 25; on 1000 it would be 10, so the least
    // of 20 holds.
    if (range_ > 0)
        thumb_->setHeight(std::max(height() * height() / contentHeight, kShortestThumb));
    scrollTo(0);
}

bool ScrollPane::onTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) {
        offsetAtGrab_ = offset_;
        require<Stage>().setFocus(*this, event.id);
    }
    if (offsetAtGrab_) scrollTo(*offsetAtGrab_ + event.yStart - event.y);
    if (event.isOver()) offsetAtGrab_.reset();
    return true;
}

void ScrollPane::scrollTo(double offset) {
    offset_ = std::clamp(offset, 0.0, range_);
    const double top = -height() / 2;
    content_->setY(top - offset_);
    // For that thumb of 25 the track is 100 - 25 - 4 = 71, and half the range moves it 35.5 down.
    const double track = height() - thumb_->height() - 2 * kThumbInset;
    thumb_->setY(top + kThumbInset + (range_ > 0 ? track * offset_ / range_ : 0));
}

}  // namespace desktop
