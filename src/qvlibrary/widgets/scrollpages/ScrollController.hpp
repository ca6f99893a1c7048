#pragma once

#include "engine/display/Shapes.hpp"
#include "qvlibrary/core/display/TouchHandOver.hpp"
#include "qvlibrary/widgets/scrollpages/LineMosaic.hpp"

namespace qv {

/// What the controllers of scroll pages share: the touch area and its drags, the tween of the
/// content, and the moving of pages. The scroll position is minus the content position.
class ScrollController : public QVGameObject {
public:
    struct Progress {
        double currentPosition = 0;  ///< The scroll position.
        double totalPosition = 0;    ///< The content's length less the window's.
    };

    using ProgressListener = std::function<void(ScrollController&, const Progress&)>;

    /// The unseen rectangle that takes the drags.
    class TouchArea : public Rect {
    public:
        using Rect::Rect;

        bool isScrollDisabled() const { return scrollDisabled_; }

    private:
        friend class ScrollController;

        bool scrollDisabled_ = false;
    };

    struct Move {
        double pos = 0;              ///< A content position.
        std::optional<Millis> time;  ///< When absent, it follows from the next three.
        Millis minTime = 200ms;
        Millis maxTime = 800ms;
        double speed = 0.5;  ///< Milliseconds for each unit of the way.
        Millis delay{};
        Easing transition = easing::linear;
        Action onComplete;
        Action onCancel;
    };

    struct PageMoves {
        bool invertedOrder = false;
        PageBuilders ignoreBuilders;
        Easing transition = easing::outQuad;
        Millis transitionTime = 500ms;
        Millis delayStep{};  ///< Each page that moves waits this much longer than the one before.
        Action onStartPageTransition;
        Action onCompletePageTransition;
        Action onCancelPageTransition;
        Action onComplete;
        Action onCancel;  ///< When all the pages that were on their way have been stopped.
    };

    /// Tweens the pages that exist to where the layout now has them.
    void transitionAllPagesToTargetPosition(const PageMoves& moves);

    /// Removes the builders and closes the gaps. Pages that come into bounds move in from x and y.
    void removePages(const PageBuilders& builders, PageMoves moves, std::optional<double> x = {},
                     std::optional<double> y = {});

    /// For an object on a page: a touch that strays is cancelled for it, and becomes a drag.
    virtual TouchListener newTouchListenerForObjects(TouchListener listener);

    /// Ends a drag as if the platform had cancelled it.
    void cancelTouch();

    TouchArea& touchArea() const { return *touchArea_; }
    bool animatingContent() const { return animatingContent_; }

protected:
    /// Where the content and the finger were when the drag began.
    struct Drag {
        double startPos = 0;
        double startTouchPos = 0;
    };

    /// The content positions that need no pull.
    struct Range {
        double bottom = 0;
        double top = 0;

        /// Beyond an end, the content follows ever less.
        double elastic(double position) const;
    };

    ScrollController(ScrollPagesBase& scrollPages, LineMosaic& model, double scrollSize,
                     ProgressListener onEnterFrame);

    virtual void enterFrame() = 0;
    virtual bool swallowsTouches() const { return touchArea_->isScrollDisabled(); }
    virtual void onDragBegan() {}

    /// `travel` is the way of a finger that was lifted, and absent for a cancelled touch.
    virtual void onDragEnded([[maybe_unused]] std::optional<double> travel) {}

    /// Runs when the content's tween ends, before the caller hears of it.
    virtual void onMoveEnded(bool completed) = 0;

    void onStart() override;
    void onStop() override;

    /// Tweens the target, in place of any move under way.
    void moveToPosition(Move move);
    void cancelMove();

    /// Disabling cancels a drag under way.
    void setScrollDisabled(bool disabled);

    LineMosaic& model() const { return model_; }
    double contentPosition() const;

    /// Puts the content there, renews the pages and tells the listener.
    void showPosition(double position);

    /// The same, telling the listener before the pages are renewed.
    void reportPosition(double position);

    /// Puts the content there and renews the pages.
    void placeContent(double position);

    /// From the content's start on the origin to its end at the window's end.
    Range windowRange() const;

    double scrollSizeOf(const PageBuilder& builder) const;
    PagePlace leadingEdgeOf(int index) const;
    bool isFingerDown() const { return drag_.has_value(); }

    /// The content position that the next frame is to show.
    std::optional<double> toPos_;

private:
    void onTouch(const TouchEvent& event);
    void endDrag(std::optional<double> travel);
    LayoutAxis axis() const { return model_.config().scrollableCoord; }

    Group& content_;
    LineMosaic& model_;
    double scrollSize_;
    ProgressListener onEnterFrame_;
    Ref<TouchArea> touchArea_;
    std::optional<Drag> drag_;
    bool animatingContent_ = false;
};

}  // namespace qv
