#pragma once

#include "qvlibrary/widgets/mapscroll/MapOverlay.hpp"
#include "qvlibrary/widgets/mapscroll/MapScrollBars.hpp"

namespace qv {

/// Shows a group that is larger than its viewport, the map, and lets the player pan, flick and
/// pinch it. Pinching needs multitouch, which the owner switches on.
///
///     const auto scroll = QVMapScroll::addMapScrolling(
///         world, {.borders = {0, 40, 320, 480}, .zoomParams = {.max = 2}});
///     scroll->focusOnItem(*harbour);
class QVMapScroll : public Group {
public:
    /// `cancelled` says that the move was replaced or stopped on its way.
    using FocusCallback = std::function<void(bool cancelled)>;

    /// Puts the map into a map scroll, on top of the map's parent. From then on the map's position
    /// is the centre of its content. Map control and zoom are on, bar control is off.
    static Ref<QVMapScroll> addMapScrolling(Ref<Group> map, const MapScrollParams& params) {
        return make<QVMapScroll>(std::move(map), params);
    }

    QVMapScroll(Ref<Group> map, const MapScrollParams& params);

    /// Moves the map as far as it goes without uncovering the viewport. False once it is removed.
    bool moveGroup(Vec2 displacement);

    /// Scales the map by a factor, within its limits, about the centre of the viewport.
    void zoom(double scale);

    /// The least factor by which the map can be zoomed before it no longer fills the viewport.
    double getMaxZoomOut() const;

    /// Brings a point of the map's own coordinates towards the centre, taking no touch meanwhile.
    void focusOnPoint(double x, double y, FocusCallback callback = {});
    void focusOnItem(const DisplayObject& item, FocusCallback callback = {});
    void stopFocusMove(bool cancelled = true);
    bool isFocusing() const { return focus_.has_value(); }

    void enableMapControl() { hitArea_->setEnabled(true); }
    void disableMapControl() { hitArea_->setEnabled(false); }
    bool mapControl() const { return hitArea_->enabled(); }

    void enableBarControl() { bars_->setDraggable(true); }
    void disableBarControl() { bars_->setDraggable(false); }
    bool barControl() const { return bars_->draggable(); }

    void canZoom(bool enabled) { hitArea_->zoomEnabled = enabled; }
    void resetMapScrollTouches();

    void hideBars() { bars_->hide(); }
    void showBars() { bars_->show(); }

    Group& map() const { return *map_; }
    const Bounds& scrollBorders() const { return scrollBorders_; }

    /// The sum of all moves, and of what the edges took back after each zoom.
    Vec2 offset() const { return offset_; }

    MapScrollBars& bars() const { return *bars_; }
    const MapHitArea& hitArea() const { return *hitArea_; }

    /// Null unless it was asked for.
    const MapOverlay* overlay() const { return overlay_.get(); }

private:
    struct FocusMove {
        Vec2 point;
        Vec2 step;
        int stepsLeft = 0;
        bool hadMapControl = false;
        bool hadBarControl = false;
        FocusCallback callback;
    };

    void listenToGestures();
    void enterFrame();
    void stepFocus();
    void shift(Vec2 displacement);
    double limitedScale(double current, double factor) const;
    void onFinalize() override { frames_.disconnect(); }

    Ref<Group> map_;
    Bounds scrollBorders_;
    MapZoomParams zoomParams_;
    Ref<MapHitArea> hitArea_;
    Ref<MapScrollBars> bars_;
    Ref<MapOverlay> overlay_;
    Vec2 offset_;
    Vec2 pendingPan_;
    std::optional<FocusMove> focus_;
    Connections gestures_;
    Connection frames_;
};

}  // namespace qv
