#pragma once

#include "qvlibrary/widgets/LayoutAxis.hpp"
#include "qvlibrary/widgets/scrollview/ScrollBar.hpp"

namespace qv {

/// Moves the content of a scroll view: the drag, the glide after it, the bounce at an end, and the
/// scroll bar with them. It reads the options as they are at each moment.
class MomentumScrolling {
public:
    MomentumScrolling(DisplayObject& content, const ScrollViewOptions& options)
        : content_(content), options_(options) {}

    Ref<ScrollBar> scrollBar;  ///< May be null.

    /// `touchDown` is the time at which the finger came down.
    void touch(const TouchEvent& event, Millis touchDown);

    /// Gives the direction of the glide when it has just run into an end.
    std::optional<ScrollDirection> step(Millis now);

    /// Ends the glide and the measuring of the finger's speed, and lets the scroll bar fade.
    void comeToRest();

    /// Ends a drag as if the finger had stopped and lifted.
    void letGo();

    /// Absent before the first move within the limits, and after the release.
    std::optional<ScrollDirection> dragDirection() const { return dragDirection_; }

private:
    enum class Limit { start, end };

    struct Sample {
        Millis time;
        double position;
    };

    bool scrolls(LayoutAxis axis) const;

    /// Until a finger has picked an axis, the content follows it vertically.
    LayoutAxis movingAxis() const { return picked_.value_or(LayoutAxis::vertical); }

    double position(LayoutAxis axis) const { return along(axis, content_.position()); }
    void setPosition(LayoutAxis axis, double position);
    double positionOf(LayoutAxis axis, Limit limit) const;
    std::optional<Limit> passedLimit(LayoutAxis axis) const;
    void bounceBack(LayoutAxis axis);

    void begin(const TouchEvent& event);
    void pickAxis(Vec2 finger);
    void drag(Vec2 finger);
    void release(Millis time, bool keepVelocity);

    std::optional<ScrollDirection> glide(Millis now);
    void trackVelocity(Millis now);
    void setVelocity(double velocity);
    void halt();

    DisplayObject& content_;
    const ScrollViewOptions& options_;

    bool held_ = false;
    Vec2 start_;
    Vec2 previous_;
    double delta_ = 0;
    std::optional<LayoutAxis> picked_;
    std::optional<ScrollDirection> dragDirection_;

    double velocity_ = 0;  ///< In content units a millisecond.
    bool tracking_ = false;
    std::optional<Sample> sample_;
    std::optional<Millis> lastGlideStep_;  ///< Present while the content glides.
    Tween horizontalBounce_;
    Tween verticalBounce_;
};

}  // namespace qv
