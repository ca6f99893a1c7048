#pragma once

#include <optional>
#include <vector>

#include "engine/base/Geometry.hpp"
#include "engine/time/Easing.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

enum class LoopDirection {
    forward,  ///< Each run starts again from the start values.
    bounce,   ///< Each run goes back the way the one before came.
};

/// A listener that is called once a run, when that fraction of its time has passed.
struct FractionListener {
    double fraction = 0;
    std::function<void(double fraction)> listener;
};

/// A point that is `curve(startT + elapsed milliseconds)`.
struct ParametrizedCurve {
    double startT = 0;
    std::function<Vec2(double t)> curve;
};

/// A tween of the own engine. What is absent is left alone.
struct TransitionParams {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;
    std::optional<double> vx;  ///< Of a body.
    std::optional<double> vy;
    std::optional<double> targetX;  ///< Of a joint.
    std::optional<double> targetY;
    std::optional<ParametrizedCurve> parametrizedCurve;
    std::optional<ParametrizedCurve> parametrizedCurveTarget;

    bool delta = false;  ///< The values are added to the present ones, and the curves are ignored.
    Millis time = 500ms;
    Millis delay{};
    easing::Curve transition = easing::linear;
    std::optional<easing::Curve> transitionBounce;  ///< For the way back; else the counterpart.
    int loopCount = 0;                              ///< Further runs; negative for no end.
    LoopDirection loopDirection = LoopDirection::forward;

    Action onStart;
    std::vector<FractionListener> onFrac;
    Action onLoop;
    Action onStop;  ///< Before either of the next two.
    Action onComplete;
    Action onCancel;
};

}  // namespace qv
