#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/core/TransitionControls.hpp"
#include "qvlibrary/widgets/LayoutAxis.hpp"
#include "qvlibrary/widgets/mapscroll/MapScrollParams.hpp"

namespace qv {

/// The bars below and to the right of a map's viewport. A slider covers the stretch of its track
/// that the viewport covers of the map.
class MapScrollBars : public Group, private TimerControls, private TransitionControls {
public:
    struct Bar {
        LayoutAxis axis;
        Ref<DisplayObject> track;
        Ref<RoundedRect> slider;
        Ref<DisplayObject> arrow;  ///< Null without a `customArrow`.
        double proportion = 1;     ///< The viewport's length over the map's.
    };

    /// `moveMap` is asked for the displacement that a drag of a slider stands for.
    MapScrollBars(const Bounds& viewport, const Bounds& map, const MapBarParams& params,
                  std::function<void(Vec2)> moveMap);

    /// Brings the sliders to the map's new bounds, and the bars back if they have faded.
    void follow(const Bounds& map);

    void hide();
    void show();
    bool barsVisible() const { return bottom_.slider->visible(); }

    void setDraggable(bool draggable);
    bool draggable() const { return !drags_.empty(); }

    const Bar& bottom() const { return bottom_; }
    const Bar& side() const { return side_; }

    /// The tracks stay through `hide`, and `show` shows them.
    bool shouldShow = false;

private:
    void addTracks(const MapBarParams& params);
    void place(Bar& bar, const Bounds& map) const;
    bool drag(const Bar& bar, const TouchEvent& event);
    void resetFade();

    Bounds viewport_;
    double thickness_;
    bool fadeEnabled_;
    std::function<void(Vec2)> moveMap_;
    Bar bottom_{LayoutAxis::horizontal};
    Bar side_{LayoutAxis::vertical};
    std::optional<Vec2> lastTouch_;
    Connections drags_;
};

}  // namespace qv
