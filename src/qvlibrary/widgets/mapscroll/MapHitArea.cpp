/*
 * Turns raw touches into pans, pinches, flicks and lifts. Held fingers are kept by id: one of them
 * pans, two or more pinch, and the end of the last may be a flick. Listeners do the moving and
 * scaling; the only thing steered from here is the shared glide, which a new or panning finger
 * stops.
 */
#include "qvlibrary/widgets/mapscroll/MapHitArea.hpp"

#include "engine/display/Stage.hpp"
#include "engine/input/Touches.hpp"
#include "qvlibrary/widgets/mapscroll/MapScrollGlide.hpp"

namespace qv {
namespace {

constexpr Millis kFlickTime = 250ms;
// Compared with squared distances, so the fingers' real distance has to change by about 5% for a
// step.
constexpr double kZoomSensitivity = 1.1;
constexpr double kZoomSpeed = 1.05;

}  // namespace

MapHitArea::MapHitArea(const Bounds& viewport) : Rect(viewport) {
    setVisible(false);
    setHitTestable(true);
}

void MapHitArea::setEnabled(bool enabled) {
    if (!enabled) {
        touching_.disconnect();
        forgetTouches();
    } else if (!touching_) {
        touching_ = touch.listen([this](const TouchEvent& event) {
            onTouch(event);
            return true;
        });
    }
}

void MapHitArea::forgetTouches() {
    touches_.clear();
    lastPosition_.reset();
    start_.reset();
    require<Stage>().releaseFocus(*this);
}

void MapHitArea::onTouch(const TouchEvent& event) {
    if (event.isOver()) return end(event);
    // A move with an unknown id is taken as a beginning, as its press may have gone to another
    // object.
    if (event.phase == TouchPhase::began || !touches_.contains(event.id)) return begin(event);

    touches_[event.id] = event.position();
    if (numTouches() < 2) {
        pan(event);
    } else if (zoomEnabled) {
        pinch();
    }
}

void MapHitArea::begin(const TouchEvent& event) {
    // What is still held beside the only finger on the screen has ended on some other object.
    if (require<Touches>().fingersDown() == 1) touches_.clear();

    touches_[event.id] = event.position();
    lastPosition_ = event.position();
    start_ = event;
    require<Stage>().setFocus(*this);
    require<MapScrollGlide>().stop();
}

void MapHitArea::pan(const TouchEvent& event) {
    require<MapScrollGlide>().stop();
    if (!start_) start_ = event;
    const Vec2 from = lastPosition_.value_or(event.position());
    lastPosition_ = event.position();
    panned.emit(event.position() - from);
}

void MapHitArea::pinch() {
    // The map is ordered by id, so the two lowest ids count and a third finger changes nothing. At
    // least two touches must be held here.
    const Vec2 apart = touches_.begin()->second - std::next(touches_.begin())->second;
    const double distance = apart.x * apart.x + apart.y * apart.y;
    if (!pinchReference_) pinchReference_ = distance;

    // From 100 units apart (10000 squared), 105 gives 11025, above 11000, and emits 1.05; 95 gives
    // 9025, which times 1.1 is still below 10000, and emits 0.95. Smaller changes wait, as the
    // reference stays put until a step is made.
    const bool spread = *pinchReference_ * kZoomSensitivity < distance;
    if (spread || distance * kZoomSensitivity < *pinchReference_) {
        pinchReference_ = distance;
        pinched.emit(spread ? kZoomSpeed : 2 - kZoomSpeed);
    }
}

void MapHitArea::end(const TouchEvent& event) {
    if (touches_.erase(event.id) == 0) return;
    const bool ended = event.phase == TouchPhase::ended;

    // The start may be that of another finger, which says nothing of this one's speed.
    if (ended && touches_.empty() && start_ && start_->id == event.id) {
        const Millis time = event.time - start_->time;
        if (time > Millis{} && time < kFlickTime) {
            flicked.emit((event.position() - start_->position()) / time.count());
        }
    }
    // A finger that stays down after a pinch starts its pan afresh, with a first displacement of
    // zero instead of a jump.
    lastPosition_.reset();
    if (touches_.empty()) forgetTouches();
    if (ended) lifted.emit(event);
}

}  // namespace qv
