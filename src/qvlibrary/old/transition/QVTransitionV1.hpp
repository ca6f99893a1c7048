#pragma once

#include <vector>

#include "engine/display/Transition.hpp"
#include "engine/time/TweenWatch.hpp"
#include "qvlibrary/old/transition/TransitionControlsV1.hpp"

namespace qv::old {

/// Version 1 of the transitions. From its loading on, every tween of the engine is registered,
/// whoever starts it, so that all can be cancelled at once.
class QVTransitionV1 {
public:
    QVTransitionV1();
    QVTransitionV1(const QVTransitionV1&) = delete;
    QVTransitionV1& operator=(const QVTransitionV1&) = delete;

    /// With `add` false a tween stays out of the registry.
    Tween to(DisplayObject& target, TweenParams params, bool add = true);
    Tween from(DisplayObject& target, TweenParams params, bool add = true);

    /// Fades the source out while the destination fades in.
    Tween dissolve(DisplayObject& source, DisplayObject& destination, Millis duration = 500ms,
                   Millis delay = {}, bool add = true);

    /// Does nothing without a tween.
    static void cancel(Tween* tween);

    void cancelAll();

    /// The controls for an object to keep as its member.
    static TransitionControlsV1 addTransitionControlsToTable() { return {}; }

private:
    Tween start(TweenSpec spec, bool add);

    std::vector<WatchedTween> registry_;
    Connection starts_;
};

}  // namespace qv::old
