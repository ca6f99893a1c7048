/*
 * Wraps a map in layers that read gestures and show bars, and holds the map's edges to the
 * viewport. Pans are gathered and applied once a frame, a focus move advances one step a frame,
 * and glides and slider drags come in as displacements; all of these are clamped by one method. A
 * zoom scales first and then corrects the edges. Both ways end in the same shift, which moves the
 * map, adds to the offset and updates the bars.
 */
#include "qvlibrary/widgets/mapscroll/QVMapScroll.hpp"

#include "engine/time/Frames.hpp"
#include "qvlibrary/widgets/mapscroll/MapScrollGlide.hpp"

namespace qv {
namespace {

// The most frames a focus move takes, whatever its distance: a longer way means larger steps.
constexpr int kFocusSteps = 25;
constexpr double kPanThreshold = 0.000001;

/// How far the map's two edges on an axis are from those of the viewport.
struct EdgeRoom {
    // The viewport is covered on this axis while `forward` is at least 0 and `backward` at most 0.
    // A map from -100 to 420 behind a viewport from 0 to 320 has 100 and -100.
    EdgeRoom(LayoutAxis axis, const Bounds& map, const Bounds& viewport)
        : forward(nearEdge(axis, viewport) - nearEdge(axis, map)),
          backward(farEdge(axis, viewport) - farEdge(axis, map)) {}

    /// A move that would widen a gap closes it instead, unless that opens one on the other side.
    double clamp(double move) const {
        // With a room of 100, a move of 150 becomes 100. For a map from 100 to 200 in a viewport
        // from 0 to 320 the rooms are -100 and 120, so a move of 10 turns into -100, which the
        // last line makes 0: a map with gaps on both sides stays put.
        if (move > 0) {
            move = std::min(move, forward);
        } else if (move < 0) {
            move = std::max(move, backward);
        }
        return (forward < 0 && move > 0) || (backward > 0 && move < 0) ? 0 : move;
    }

    /// The move that covers the viewport again, or centres a map that is too small for that.
    double correction() const {
        // `backward` exceeds `forward` just when the map is shorter than the viewport; rooms of
        // -100 and 120 then give 10, the centre. Testing this first also keeps the bounds of
        // `std::clamp` in order. Rooms of -20 and -100 give -20, which closes the gap on the near
        // side.
        return backward > forward ? (forward + backward) / 2 : std::clamp(0.0, backward, forward);
    }

    double forward;   ///< The move that brings the left or top edges together.
    double backward;  ///< The move that brings the right or bottom edges together.
};

/// Makes the group's position the centre of its content, so that it scales about that centre,
/// and leaves the content where it was.
void anchorAtCentre(Group& group) {
    // Changing the anchor shifts the content, so it is measured before and after and moved back by
    // the difference. Without bounds there is nothing to restore.
    const auto before = group.boundsInParent();
    group.setAnchorChildren(true);
    group.setAnchor(0.5, 0.5);
    const auto after = group.boundsInParent();
    if (before && after) group.translate(before->xMin - after->xMin, before->yMin - after->yMin);
}

}  // namespace

QVMapScroll::QVMapScroll(Ref<Group> map, const MapScrollParams& params)
    : map_(std::move(map)), scrollBorders_(params.borders), zoomParams_(params.zoomParams) {
    // Has to come before the map is inserted below, since that gives the map another parent.
    if (Group* parent = map_->parent()) parent->insert(*this);

    const auto scrollGroup = add<Group>();
    // The order of insertion is the order of layers: hit area, map, bars, then the overlay on top.
    hitArea_ = scrollGroup->add<MapHitArea>(scrollBorders_);
    scrollGroup->insert(map_);
    anchorAtCentre(*map_);
    bars_ = scrollGroup->add<MapScrollBars>(
        scrollBorders_, map_->contentBounds(), params.customBarParams,
        lifetime().guard([this](Vec2 displacement) { moveGroup(displacement); }));
    if (params.useOverlay) overlay_ = scrollGroup->add<MapOverlay>(scrollBorders_, hitArea_);

    if (const auto& maskParams = params.maskParams) {
        Mask mask = loadScaledMask(maskParams->maskFile);
        mask.x = maskParams->centerX;
        mask.y = maskParams->centerY;
        scrollGroup->setMask(std::move(mask));
        // The bars lie outside the viewport, where the mask would cut them off, so they move out
        // of the masked group.
        insert(bars_);
    }

    listenToGestures();
    frames_ = require<Frames>().enterFrame.listen([this](const FrameEvent&) { enterFrame(); });
    enableMapControl();
}

bool QVMapScroll::moveGroup(Vec2 displacement) {
    // The false answer is what ends a glide or a focus move whose map is gone.
    if (!map_->isLive()) return false;
    const Bounds map = map_->contentBounds();
    shift({EdgeRoom(LayoutAxis::horizontal, map, scrollBorders_).clamp(displacement.x),
           EdgeRoom(LayoutAxis::vertical, map, scrollBorders_).clamp(displacement.y)});
    return true;
}

void QVMapScroll::zoom(double scale) {
    const Bounds before = map_->contentBounds();
    // Empty bounds would be divisors further down.
    if (!map_->isLive() || before.empty()) return;

    const Vec2 fromCentre = map_->position() - scrollBorders_.center();
    map_->setScale(limitedScale(map_->xScale(), scale), limitedScale(map_->yScale(), scale));
    // Scaling leaves the map's centre in place, so its distance from the viewport's centre has to
    // grow in the same ratio: 100 units at a ratio of 1.05 need 5 more. The ratio is measured, as
    // the limits may have cut the factor. This move does not count in `offset_`.
    map_->translate(fromCentre.x * (map_->contentWidth() / before.width() - 1),
                    fromCentre.y * (map_->contentHeight() / before.height() - 1));

    const Bounds map = map_->contentBounds();
    shift({EdgeRoom(LayoutAxis::horizontal, map, scrollBorders_).correction(),
           EdgeRoom(LayoutAxis::vertical, map, scrollBorders_).correction()});
}

double QVMapScroll::getMaxZoomOut() const {
    const Bounds map = map_->contentBounds();
    const double across = scrollBorders_.width() / map.width();
    const double down = scrollBorders_.height() / map.height();
    // A viewport of 320 by 440 and a map of 640 by 1100 give 0.5 and 0.4: at 0.5 the map still
    // covers the viewport, at 0.4 all of it fits inside.
    return zoomParams_.limitByLargerSide ? std::min(across, down) : std::max(across, down);
}

void QVMapScroll::focusOnPoint(double x, double y, FocusCallback callback) {
    if (!map_->isLive()) return;
    // Stopping first gives back the controls that the earlier move took, so the states noted below
    // are the owner's own and not that move's.
    stopFocusMove();
    // A move that the callback of the stopped one has started is the later, and replaces this.
    if (focus_) return callIfSet(callback, true);

    require<MapScrollGlide>().stop();
    focus_ = {.point = {x, y},
              .step = (scrollBorders_.center() - map_->localToContent({x, y})) / kFocusSteps,
              .stepsLeft = kFocusSteps,
              .hadMapControl = mapControl(),
              .hadBarControl = barControl(),
              .callback = std::move(callback)};
    disableMapControl();
    disableBarControl();
}

void QVMapScroll::focusOnItem(const DisplayObject& item, FocusCallback callback) {
    // The item's position is read in its parent's coordinates, so it should be a direct child of
    // the map.
    focusOnPoint(item.x(), item.y(), std::move(callback));
}

void QVMapScroll::stopFocusMove(bool cancelled) {
    // The move is taken out before the callback runs, so the callback may start another one
    // without its being lost.
    const auto move = std::exchange(focus_, std::nullopt);
    if (!move) return;
    if (move->hadMapControl) enableMapControl();
    if (move->hadBarControl) enableBarControl();
    callIfSet(move->callback, cancelled);
}

void QVMapScroll::resetMapScrollTouches() {
    hitArea_->forgetTouches();
    if (overlay_) overlay_->forgetTouches();
}

void QVMapScroll::listenToGestures() {
    gestures_ += hitArea_->panned.listen([this](Vec2 moved) { pendingPan_ += moved; });
    gestures_ += hitArea_->pinched.listen([this](double scale) { zoom(scale); });
    gestures_ += hitArea_->flicked.listen([this](Vec2 speed) {
        // The glide is shared and may outlast this object, so it holds a weak reference and stops
        // when that no longer locks.
        require<MapScrollGlide>().start(speed, [weak = weakRefTo(*this)](Vec2 displacement) {
            const auto self = weak.lock();
            return self && self->moveGroup(displacement);
        });
    });
}

void QVMapScroll::enterFrame() {
    // A smaller pan is not lost but stays pending and adds up. Once applied, the whole sum is
    // cleared, including what the edges refused.
    if (std::abs(pendingPan_.x) + std::abs(pendingPan_.y) > kPanThreshold) {
        moveGroup(std::exchange(pendingPan_, {}));
    }
    if (focus_) stepFocus();
}

void QVMapScroll::stepFocus() {
    // When the map is gone, the move is dropped without calling its callback or restoring the
    // controls.
    if (!moveGroup(focus_->step)) return focus_.reset();
    if (--focus_->stepsLeft == 0 || map_->position() == -focus_->point) stopFocusMove(false);
}

void QVMapScroll::shift(Vec2 displacement) {
    map_->translate(displacement.x, displacement.y);
    offset_ += displacement;
    // The bounds are read after the move, or the sliders would lag one step behind.
    bars_->follow(map_->contentBounds());
}

double QVMapScroll::limitedScale(double current, double factor) const {
    // The factor is raised to the least allowed one: a map that just fills the viewport has 1, so
    // 0.95 leaves it as it is. The maximum is applied last and so wins: 1.95 times 1.05 is 2.0475,
    // which a maximum of 2 cuts to 2.
    double scale = current * std::max(factor, getMaxZoomOut());
    if (zoomParams_.min) scale = std::max(scale, *zoomParams_.min);
    if (zoomParams_.max) scale = std::min(scale, *zoomParams_.max);
    return scale;
}

}  // namespace qv
