#pragma once

#include <optional>

#include "engine/time/Tweens.hpp"

namespace engine {

class DisplayObject;

/// Where a tween takes a display object. What is absent is left alone.
struct TweenParams {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> scale;  ///< For each axis that has no scale of its own above.
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;

    bool delta = false;  ///< The values are added to those at the start.
    Millis time = 500ms;
    Millis delay{};
    Easing easing = easing::linear;
    int iterations = Repeat::once;
    Action onStart;
    Action onRepeat;
    Action onComplete;
    Action onCancel;
};

/// The target is held weakly: once it is gone the tween writes nothing, but still completes.
TweenSpec tweenSpec(DisplayObject& target, TweenParams params);

Tween tweenTo(DisplayObject& target, TweenParams params);

/// Jumps to the values, and tweens back to the present ones.
Tween tweenFrom(DisplayObject& target, TweenParams params);

}  // namespace engine
