#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/style/ImageStyle.hpp"

namespace qv {

/// Where life bars find their default masks. A game may provide its own.
struct QVLifeBarConfig {
    std::string generalResourcesFolder = "assets/General/";
};

/// A bar of layers, each worth `barValue`: those below the value are full, the one that holds it is
/// partly filled, and a change runs through them one after another. It is no game object, so its
/// owner pauses and stops it.
class QVLifeBar : public Group, public ImprovedTransitionControls {
public:
    /// Shows a fraction on a segment, counted from 0, and calls `done`, if there is one, when it
    /// has arrived: before returning, unless it is animated. Its tweens go to `startTransition`.
    using Animation = std::function<void(QVLifeBar& bar, int segment, double fraction,
                                         bool animated, Action done)>;

    static void animationMove(QVLifeBar& bar, int segment, double fraction, bool animated,
                              Action done);
    static void animationScaleFill(QVLifeBar& bar, int segment, double fraction, bool animated,
                                   Action done);
    static void animationRotate(QVLifeBar& bar, int segment, double fraction, bool animated,
                                Action done);

    // These two act on the one mask of all segments, which they need.
    static void animationMoveMask(QVLifeBar& bar, int segment, double fraction, bool animated,
                                  Action done);
    static void animationScaleMask(QVLifeBar& bar, int segment, double fraction, bool animated,
                                   Action done);

    struct Inset {
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
    };

    struct Params {
        std::optional<ImageStyle> backgroundImage;
        std::optional<ImageStyle> foregroundImage;
        std::vector<ImageStyle> fillImages;  ///< One for each segment, lowest first; at least one.

        std::optional<std::string> mask;  ///< A file; the default when absent, none when empty.
        Vec2 maskScale{1, 1};
        Vec2 maskOffset;

        double initialValue = 0;
        double barValue = 0;  ///< Unless it is above 0, the bar stays empty.
        double x = 0;
        double y = 0;

        Inset fillInset;
        Vec2 fillOffset;
        Vec2 fillScale{1, 1};
        double fillAnchorX = 0.5;
        double fillAnchorY = 0.5;
        std::optional<ReferencePoint> fillReferencePoint;  ///< Wins over the anchors.

        double speed = 1;  ///< Content units, scale or degrees a millisecond, by the animation.
        bool isFixedTime = false;
        std::optional<Millis> animationTime;  ///< Of each step, with a fixed time or no speed.
        Vec2 orientation{1, 0};               ///< The way in which it fills; only the signs count.
        double initialAngle = 0;
        double finalAngle = 0;
        Animation animation = animationMove;
        easing::Curve transition = easing::linear;
    };

    explicit QVLifeBar(Params params);

    /// Stops a change under way, whose `onComplete` then never runs.
    void setValue(double value, bool animated = false, Action onComplete = {});

    virtual void stop() { cancelAllTransitions(); }
    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }

    double value() const { return value_; }
    const Params& params() const { return params_; }
    Group& fillGroup() const { return *fillGroup_; }
    const std::vector<Ref<DisplayObject>>& fillImages() const { return fillImages_; }

    /// Where the moving animations put a segment of that fraction.
    Vec2 positionAt(double fraction) const;

protected:
    /// Runs at the start of every `setValue` but the constructor's.
    virtual void onValueChange(double /*value*/, bool /*animated*/) {}

private:
    /// Brings the segments from `segment` to `last` to their fractions, one after another.
    struct Run {
        int segment = 0;
        int last = 0;
        double fraction = 0;  ///< Of the last; the others end full going up, and empty going down.
        bool animated = false;
        Action onComplete;
    };

    void addFills();
    void run(Run steps);
    Vec2 scaleAt(double fraction, Vec2 full) const;
    static std::string maskFile(const std::string& name);
    Mask& maskToAnimate() const;
    void animate(DisplayObject& target, TransitionParams values, double distance, Action done);

    Params params_;
    Ref<Group> fillGroup_;
    std::vector<Ref<DisplayObject>> fillImages_;
    Vec2 initialPosition_;
    Vec2 finalPosition_;
    double value_ = 0;
};

inline constexpr auto kLifeBarAnimationMove = &QVLifeBar::animationMove;
inline constexpr auto kLifeBarAnimationMoveMask = &QVLifeBar::animationMoveMask;
inline constexpr auto kLifeBarAnimationScaleFill = &QVLifeBar::animationScaleFill;
inline constexpr auto kLifeBarAnimationScaleMask = &QVLifeBar::animationScaleMask;
inline constexpr auto kLifeBarAnimationRotate = &QVLifeBar::animationRotate;

}  // namespace qv
