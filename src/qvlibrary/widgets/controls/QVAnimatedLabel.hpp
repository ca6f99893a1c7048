#pragma once

#include "engine/display/Group.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"
#include "qvlibrary/style/TextStyle.hpp"

namespace qv {

/// A text that rises, grows and fades out. It stays as the animation has left it.
class QVAnimatedLabel : public Group, public ImprovedTransitionControls {
public:
    struct Params {
        std::string label;
        Style<TextStyle> defaultStyle = 1;
        Style<TextStyle> shadowStyle;  ///< Without one there is no shadow.
        Vec2 shadowOffset{-1, 1};
        double x = centerX();
        double y = centerY();
    };

    QVAnimatedLabel();
    explicit QVAnimatedLabel(const Params& params);

    /// The callback runs once, at the end or at `stop`. An animation under way is replaced.
    void play(Action callback = {});

    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    void stop();

    void onCompleteAnimation() { callIfSet(std::exchange(callback_, {})); }

private:
    void onFinalize() override { cancelAllTransitions(); }

    Action callback_;
};

}  // namespace qv
