/*
 * Lies over the map and decides for each touch whether the objects below may have it or the hit
 * area gets it. The first press falls through but is remembered, a move is passed to the hit area,
 * and a second finger hands over both. The finger count behind these choices is also lowered by
 * lifts heard from the hit area and from the screen-wide touch event.
 */
#include "qvlibrary/widgets/mapscroll/MapOverlay.hpp"

#include "engine/base/Application.hpp"
#include "engine/input/Touches.hpp"

namespace qv {
namespace {

/// A finger this near to the viewport's edge is about to leave, and counts as lifted.
constexpr double kOverlayEdge = 5;

}  // namespace

MapOverlay::MapOverlay(const Bounds& viewport, Ref<MapHitArea> hitArea)
    : Rect(viewport), viewport_(viewport), hitArea_(std::move(hitArea)) {
    setVisible(false);
    setHitTestable(true);
    touch.add([this](const TouchEvent& event) { return route(event); });

    listeners_ += hitArea_->lifted.listen([this](const TouchEvent& event) { drop(event); });
    listeners_ += require<Touches>().touch.listen([this](const TouchEvent& event) {
        // Hears ends that another object took before they could reach this rectangle, and answers
        // false to leave the touch to others.
        if (event.phase == TouchPhase::ended) drop(event);
        return false;
    });
    // The ends of touches held at a suspend may not arrive, so both sides start again from none.
    listeners_ += require<Application>().on(SystemEvent::Type::suspend, [this] {
        forgetTouches();
        hitArea_->forgetTouches();
    });
}

void MapOverlay::forgetTouches() {
    touches_ = 0;
    firstTouch_.reset();
}

bool MapOverlay::route(const TouchEvent& event) {
    // An object that has kept a touch to its end has left it counted here.
    if (event.phase == TouchPhase::began && require<Touches>().fingersDown() == 1) forgetTouches();

    if (event.phase == TouchPhase::ended) {
        drop(event);
    } else if (touches_ >= 2) {
        // From two fingers on, presses and moves are kept from the map's objects, so that a pinch
        // does not tap them.
        hitArea_->dispatch(event);
        return true;
    } else if (event.phase == TouchPhase::began) {
        return begin(event);
    } else if (event.phase == TouchPhase::moved) {
        move(event);
    }
    return false;
}

bool MapOverlay::begin(const TouchEvent& event) {
    if (++touches_ == 1) {
        firstTouch_ = event;
        return false;
    }
    // The hit area needs two held touches for a pinch. If the first press went to an object, it is
    // replayed here, ahead of the second.
    if (hitArea_->numTouches() == 0 && firstTouch_) hitArea_->dispatch(*firstTouch_);
    hitArea_->dispatch(event);
    return true;
}

void MapOverlay::move(const TouchEvent& event) {
    const double toEdge = std::min({event.x - viewport_.xMin, viewport_.xMax - event.x,
                                    event.y - viewport_.yMin, viewport_.yMax - event.y});
    // In a viewport from 0 to 320, a finger at x = 316 has 4 units left and is dropped without
    // being passed on.
    if (toEdge <= kOverlayEdge) return drop(event);
    // A finger that slid in from outside, or came back from the edge, has no counted press and
    // becomes the first touch.
    if (touches_ == 0) {
        touches_ = 1;
        firstTouch_ = event;
    }
    hitArea_->dispatch(event);
}

void MapOverlay::drop(const TouchEvent& event) {
    touches_ = std::max(0, touches_ - 1);
    // A remembered press goes with its own finger or with the last one, so that it cannot be
    // replayed after it is over.
    if (touches_ == 0 || (firstTouch_ && firstTouch_->id == event.id)) firstTouch_.reset();
}

}  // namespace qv
