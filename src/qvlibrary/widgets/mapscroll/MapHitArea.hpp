#pragma once

#include <map>

#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The unseen rectangle beneath a map, which reads pans, flicks and pinches from the touches that
/// no object of the map has taken.
class MapHitArea : public Rect {
public:
    explicit MapHitArea(const Bounds& viewport);

    Event<Vec2> panned;
    Event<Vec2> flicked;    ///< With the speed, in content units a millisecond.
    Event<double> pinched;  ///< With the factor of one zoom step.
    Event<const TouchEvent&> lifted;

    /// Switching it off forgets the touches, as their ends would not be heard.
    void setEnabled(bool enabled);
    bool enabled() const { return static_cast<bool>(touching_); }

    int numTouches() const { return static_cast<int>(touches_.size()); }
    void forgetTouches();

    bool zoomEnabled = true;

private:
    void onTouch(const TouchEvent& event);
    void begin(const TouchEvent& event);
    void pan(const TouchEvent& event);
    void pinch();
    void end(const TouchEvent& event);

    std::map<int, Vec2> touches_;
    std::optional<Vec2> lastPosition_;
    std::optional<TouchEvent> start_;
    std::optional<double> pinchReference_;  ///< The squared distance at the last zoom step.
    Connection touching_;
};

}  // namespace qv
