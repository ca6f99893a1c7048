#pragma once

#include <optional>

#include "qvlibrary/effects/QVSkeleton.hpp"
#include "qvlibrary/widgets/kit/QVButton.hpp"

namespace qv {

/// The look of a skeleton that has the animations "pressing", "pressed", "releasing" and
/// "released". The skeleton follows the button's life, so the button shows nothing until it has
/// been started.
class ButtonBaseSkeleton : public KitButton, public QVGameObject {
public:
    struct Params {
        SkeletonConfig skeleton;  ///< What it leaves out is as in `defaultSkeletonConfig`.
        ButtonGraphics graphics;  ///< A missing look plays the animation of its name.
        bool dontLoopPressed = false;
        bool dontLoopReleased = false;
        std::optional<double> width;  ///< The skeleton's when absent.
        std::optional<double> height;
        ButtonActions action;
        GameObjectCallbacks gameObjectCallbacks;
        GameObjectSignals gameObjectNotifications;
    };

    explicit ButtonBaseSkeleton(const Params& params);

    /// One state, "general", in which each change of look is followed by its steady look.
    static SkeletonConfig defaultSkeletonConfig();

    const Ref<QVSkeleton>& skeleton() const { return skeleton_; }

protected:
    void onFinalize() override { gameObject_stop(); }

private:
    SkeletonConfig completed(SkeletonConfig skeleton);
    void playByDefault(KitCallback& look, const char* animation, bool loop);

    Ref<QVSkeleton> skeleton_;
};

using ButtonSkeleton = KitVariant<ButtonBaseSkeleton>;

}  // namespace qv
