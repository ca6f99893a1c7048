#pragma once

#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/widgets/scrollpages/ScrollController.hpp"

namespace qv {

/// Turns pages: the content follows the finger, a swipe moves the focus by one builder, and the
/// content snaps with that builder's leading edge on the origin. It takes no touch while it snaps.
class LineSnapScroll : public ScrollController {
public:
    struct Config {
        double scrollSize = 0;          ///< The length of the window.
        ProgressListener onEnterFrame;  ///< In each frame that places the content.
        int focusedIndex = 1;
        SoundRef snapSound;
        bool elasticOnBorders = false;  ///< Else the content follows the finger past its ends.
    };

    LineSnapScroll(ScrollPagesBase& scrollPages, LineMosaic& model, const Config& config);

    /// The snap follows as soon as no finger is down and no other snap runs.
    void focusOnItem(int index);

    int focusedIndex() const { return focusedIndex_; }

    void snap();

    /// True from a drag or a change of focus until the content has snapped.
    bool dirtyPosition() const { return dirtyPosition_ || needsSnap_; }

    using ScrollController::setScrollDisabled;

    /// Deprecated: prints a warning. Use `setScrollDisabled`.
    void setScrollEnabled(bool enabled);

private:
    void enterFrame() override;
    bool swallowsTouches() const override;
    void onDragEnded(std::optional<double> travel) override;
    void onMoveEnded(bool completed) override;
    void onStart() override;
    void onStop() override;
    void follow(double target);
    int nearestIndex(int index) const;
    double focusPosition();

    SoundRef snapSound_;
    bool elasticOnBorders_;
    int focusedIndex_;
    Ref<Group> touchGroup_;
    bool needsSnap_ = false;
    bool dirtyPosition_ = false;
    bool pulledPastStart_ = false;
};

}  // namespace qv
