/*
 * Keeps two sliders in step with the part of the map that the viewport shows, and turns the drag
 * of a slider back into a displacement of the map. All geometry is worked out in one place, which
 * also stores the proportion that a drag divides by; the bars therefore have to be told of every
 * change of the map's bounds. When fading is on, each such call also brings the bars back and
 * starts the wait for the next fade.
 */
#include "qvlibrary/widgets/mapscroll/MapScrollBars.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Stage.hpp"

namespace qv {
namespace {

constexpr auto kFade = "fade";
constexpr Millis kFadeInTime = 150ms;
constexpr Millis kRestBeforeFade = 500ms;
constexpr Millis kFadeOutTime = 500ms;

Ref<DisplayObject> newBarPicture(const MapBarParams::Picture& picture) {
    return make<Image>(picture.file, Size{picture.width, picture.height});
}

// Takes a top left corner but builds the shape about its centre, with half the thickness as
// radius, so the ends are round. Though hidden, the track still gives its slider a length and a
// position.
Ref<DisplayObject> newHiddenTrack(Vec2 topLeft, Size size, double thickness) {
    auto track = make<RoundedRect>(topLeft.x + size.width / 2, topLeft.y + size.height / 2,
                                   size.width, size.height, thickness / 2);
    track->setVisible(false);
    return track;
}

}  // namespace

MapScrollBars::MapScrollBars(const Bounds& viewport, const Bounds& map, const MapBarParams& params,
                             std::function<void(Vec2)> moveMap)
    : viewport_(viewport),
      thickness_(params.width),
      fadeEnabled_(params.fade),
      moveMap_(std::move(moveMap)) {
    // The order matters: tracks lie beneath sliders and sliders beneath arrows, and placing a bar
    // needs its track and slider to exist.
    addTracks(params);
    for (Bar* bar : {&bottom_, &side_}) {
        bar->slider = add<RoundedRect>(0, 0, thickness_, thickness_, thickness_ / 2);
        bar->slider->setFillColor(params.customSliderRGB);
    }
    if (params.customArrow) {
        bottom_.arrow = put(newBarPicture(*params.customArrow));
        bottom_.arrow->setRotation(90);
        side_.arrow = put(newBarPicture(*params.customArrow));
    }
    place(bottom_, map);
    place(side_, map);
}

void MapScrollBars::follow(const Bounds& map) {
    place(bottom_, map);
    place(side_, map);
    // The constructor does not do this, so the first fade cycle begins with the first call here.
    if (fadeEnabled_) resetFade();
}

void MapScrollBars::hide() {
    for (const Bar* bar : {&bottom_, &side_}) {
        if (!shouldShow) bar->track->setVisible(false);
        bar->slider->setVisible(false);
        if (bar->arrow) bar->arrow->setVisible(false);
    }
}

void MapScrollBars::show() {
    for (const Bar* bar : {&bottom_, &side_}) {
        if (shouldShow) bar->track->setVisible(true);
        bar->slider->setVisible(true);
        if (bar->arrow) bar->arrow->setVisible(true);
    }
}

void MapScrollBars::setDraggable(bool draggable) {
    // Repeating the current state must not drop a drag that is under way.
    if (draggable == this->draggable()) return;
    drags_.clear();
    lastTouch_.reset();
    for (const Bar* bar : {&bottom_, &side_}) {
        if (draggable) {
            // The captured pointer is to a member, so it stays valid after the loop, and each drag
            // reads the bar's proportion as it is then.
            drags_ += bar->slider->touch.listen(
                [this, bar](const TouchEvent& event) { return drag(*bar, event); });
        } else {
            // The slider no longer listens for the end of its drag, so its focus has to be given
            // up here.
            require<Stage>().releaseFocus(*bar->slider);
        }
    }
}

void MapScrollBars::addTracks(const MapBarParams& params) {
    const double gap = thickness_ / 2;
    if (const auto& picture = params.bottomBarBG) {
        bottom_.track =
            put(newBarPicture(*picture), viewport_.xMin + picture->width / 2 + picture->xOffset,
                viewport_.yMax + picture->height + picture->yOffset);
    } else {
        bottom_.track = put(newHiddenTrack({viewport_.xMin, viewport_.yMax + gap + params.yOffset},
                                           {viewport_.width(), thickness_}, thickness_));
    }
    if (const auto& picture = params.sideBarBG) {
        side_.track =
            put(newBarPicture(*picture), viewport_.xMax + picture->width + picture->xOffset,
                viewport_.yMin + picture->height / 2 + picture->yOffset);
    } else {
        side_.track = put(newHiddenTrack({viewport_.xMax + gap + params.xOffset, viewport_.yMin},
                                         {thickness_, viewport_.height()}, thickness_));
    }
}

// With a viewport and track of 320 and a map of 640, the proportion is 0.5 and the slider 160
// long. If the map's centre is 160 left of the viewport's, the shift is 160 / 640 = 0.25 of the
// track, so the slider sits 80 right of the middle and covers the right half, just as the viewport
// shows the map's right half.
void MapScrollBars::place(Bar& bar, const Bounds& map) const {
    const double mapLength = along(bar.axis, map.size());
    const double trackLength = along(bar.axis, bar.track->size());
    // A map without length gets 1, which also keeps the division for the shift from running.
    bar.proportion = mapLength > 0 ? along(bar.axis, viewport_.size()) / mapLength : 1;

    // The slider of a map that fits into the viewport just fills its track.
    const bool scrolls = bar.proportion < 1;
    const double shift =
        scrolls ? along(bar.axis, viewport_.center() - map.center()) / mapLength : 0;
    const Vec2 size = onAxis(bar.axis, (scrolls ? bar.proportion : 1) * trackLength) +
                      onAxis(crossAxis(bar.axis), thickness_);

    bar.slider->setSize(size.x, size.y);
    bar.slider->setPosition(bar.track->position() + onAxis(bar.axis, shift * trackLength));
    if (bar.arrow) bar.arrow->setPosition(bar.slider->position());
}

bool MapScrollBars::drag(const Bar& bar, const TouchEvent& event) {
    if (event.isOver()) {
        lastTouch_.reset();
        require<Stage>().releaseFocus(*bar.slider);
        return true;
    }
    // Without an earlier position there is nothing to measure from, so this event only takes the
    // focus and notes where it is.
    if (event.phase == TouchPhase::began || !lastTouch_) {
        require<Stage>().setFocus(*bar.slider);
    } else {
        // The map goes against the slider and further than it: at a proportion of 0.5, dragging 10
        // to the right asks for a move of 20 to the left.
        moveMap_(
            onAxis(bar.axis, along(bar.axis, *lastTouch_ - event.position()) / bar.proportion));
    }
    lastTouch_ = event.position();
    return true;
}

void MapScrollBars::resetFade() {
    // While the timer waits, the bars are already shown or fading in, so a stream of moves does
    // not restart the fade-in.
    if (!hasTimer(kFade)) transitionTo(*this, {.alpha = 1, .time = kFadeInTime}, kFade);
    startTimer(kFade, kRestBeforeFade,
               [this] { transitionTo(*this, {.alpha = 0, .time = kFadeOutTime}, kFade); });
}

}  // namespace qv
