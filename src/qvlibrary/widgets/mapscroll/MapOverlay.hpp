#pragma once

#include "qvlibrary/widgets/mapscroll/MapHitArea.hpp"

namespace qv {

/// The unseen rectangle above a map. It lets a tap through to the map's objects, and sends drags
/// and pinches to the hit area whatever they begin on.
class MapOverlay : public Rect {
public:
    MapOverlay(const Bounds& viewport, Ref<MapHitArea> hitArea);

    /// How many fingers it takes to be down on the map.
    int touches() const { return touches_; }

    void forgetTouches();

private:
    bool route(const TouchEvent& event);
    bool begin(const TouchEvent& event);
    void move(const TouchEvent& event);
    void drop(const TouchEvent& event);
    void onFinalize() override { listeners_.clear(); }

    Bounds viewport_;
    Ref<MapHitArea> hitArea_;
    int touches_ = 0;
    std::optional<TouchEvent> firstTouch_;
    Connections listeners_;
};

}  // namespace qv
