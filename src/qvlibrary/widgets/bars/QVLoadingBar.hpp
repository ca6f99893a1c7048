#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

/// A progress bar: a background, fills that move or grow under an optional mask, and a foreground.
/// It is no game object, so its owner pauses and stops it.
///
///     add<QVLoadingBar>(QVLoadingBar::Params{
///         .backgroundImage = kSheet.frame("bar_background"),
///         .fillImages = {{kSheet.frame("bar_fill"), 1, kLoadingBarAnimationScale}},
///         .maxXScale = 3.82,
///         .fillAnchorX = 0});
class QVLoadingBar : public Group, public ImprovedTransitionControls {
public:
    struct Fill;

    /// Brings a fill to a percent and calls `done` once, before returning unless it is animated.
    /// Its tweens go to the bar's `startTransition`. An empty one leaves its fill alone.
    using Animation = std::function<void(QVLoadingBar& bar, const Fill& fill, double percent,
                                         bool animated, Action done)>;

    static void animationMove(QVLoadingBar& bar, const Fill& fill, double percent, bool animated,
                              Action done);
    static void animationScale(QVLoadingBar& bar, const Fill& fill, double percent, bool animated,
                               Action done);

    /// What is absent is the bar's.
    struct FillParams {
        ImageStyle image;
        double speed = 0;  ///< Multiplies the bar's. A moving fill without one is never animated.
        std::optional<Animation> animation;
        std::optional<double> fillInsetLeft;
        std::optional<double> fillInsetTop;
        std::optional<double> fillInsetRight;
        std::optional<double> fillInsetBottom;
        std::optional<double> minXScale;
        std::optional<double> maxXScale;
        std::optional<double> minYScale;
        std::optional<double> maxYScale;
    };

    struct MaskProperties {
        double maskX = 0;
        double maskY = 0;
        double maskRotation = 0;
        double maskScaleX = 1;
        double maskScaleY = 1;
    };

    struct Params {
        double initialValue = 0;
        double minValue = 0;
        double maxValue = 100;
        std::optional<double> x;  ///< The middle of the screen's top edge when absent.
        std::optional<double> y;
        std::optional<ImageStyle> backgroundImage;
        std::vector<FillParams> fillImages;
        std::optional<ImageStyle> foregroundImage;
        double minXScale = 0.001;
        double maxXScale = 1;
        double minYScale = 0.001;
        double maxYScale = 1;
        double fillAnchorX = 0.5;
        double fillAnchorY = 0.5;
        std::optional<ReferencePoint> fillReferencePoint;  ///< Wins over the anchors.
        double fillOffsetX = 0;
        double fillOffsetY = 0;
        double fillInsetLeft = 0;
        double fillInsetTop = 0;
        double fillInsetRight = 0;
        double fillInsetBottom = 0;
        std::string mask;  ///< The file of a picture that clips the fills.
        MaskProperties maskProperties;
        double speed = 1;        ///< In content units a millisecond.
        Vec2 orientation{1, 0};  ///< The way in which it fills; only the signs count.
        Animation animation = animationMove;
        easing::Curve transition = easing::linear;
    };

    /// A number at percent 0 and at percent 1.
    struct Travel {
        double initial = 0;
        double final = 0;

        double at(double percent) const { return initial + percent * (final - initial); }
    };

    struct Fill {
        Ref<DisplayObject> image;
        double speed = 0;
        Animation animation;
        Travel x, y, xScale, yScale;
    };

    explicit QVLoadingBar(const Params& params);

    /// Shows a fraction, 1 being full; it is not clamped, and `value` stays. Tweens of an earlier
    /// change go on beside the new ones. `onComplete` runs when the last fill has arrived.
    void setPercent(double percent, bool animated = false, Action onComplete = {});

    /// Shows the value's distance from `minValue`. With an empty range it shows nothing, and
    /// `onComplete` does not run.
    void setValue(double value, bool animated = false, Action onComplete = {});

    /// The fills stay where they are, and no `onComplete` runs.
    void stop() { cancelAllTransitions(); }
    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }

    double value() const { return value_; }
    double percent() const { return percent_; }

    /// Each is null when the bar has none.
    const Ref<DisplayObject>& background() const { return background_; }
    const Ref<DisplayObject>& foreground() const { return foreground_; }
    const std::vector<Fill>& fillImages() const { return fills_; }

    // Read at each change.
    double minValue;
    double maxValue;
    double speed;
    easing::Curve transition;
    Vec2 fillAnchor;

private:
    void addFills(const Params& params);
    void animate(const Fill& fill, TransitionParams target, double distance, Action done);

    Ref<DisplayObject> background_;
    Ref<DisplayObject> foreground_;
    std::vector<Fill> fills_;
    double value_ = 0;
    double percent_ = 0;
};

inline constexpr auto kLoadingBarAnimationMove = &QVLoadingBar::animationMove;
inline constexpr auto kLoadingBarAnimationScale = &QVLoadingBar::animationScale;

}  // namespace qv
