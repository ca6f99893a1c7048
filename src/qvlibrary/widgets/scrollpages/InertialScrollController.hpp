#pragma once

#include "qvlibrary/widgets/scrollpages/ScrollController.hpp"

namespace qv {

/// A controller whose content glides on after a drag.
class InertialScrollController : public ScrollController {
public:
    double getScrollPosition() const { return -contentPosition(); }

    /// Jumps there, as far as the range allows, and ends a glide.
    void setScrollPosition(double position);

    using ScrollController::moveToPosition;

    /// In content units a frame.
    double velocity() const { return vel_; }

protected:
    InertialScrollController(ScrollPagesBase& scrollPages, LineMosaic& model, double scrollSize,
                             std::optional<double> startPosition, ProgressListener onEnterFrame);

    /// Works out this frame's velocity, and gives the position that the finger, the tween or the
    /// glide asks for.
    std::optional<double> advance();

    /// Whether the frame has something to show; if so, the target counts as used.
    bool takeTarget(std::optional<double> target);

    void stopGlide() { vel_ = 0; }

    void onStart() override;
    void onDragBegan() override { setScrollPosition(getScrollPosition()); }
    void onMoveEnded(bool) override { stopGlide(); }

private:
    double startPosition_;
    double vel_ = 0;
    double oldPos_ = 0;
    bool firstUpdate_ = false;
};

}  // namespace qv
