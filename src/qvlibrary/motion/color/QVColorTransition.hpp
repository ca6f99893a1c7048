#pragma once

#include <concepts>

#include "qvlibrary/motion/color/ColorProxy.hpp"

namespace qv {

struct ColorTransitionParams {
    ColorChannels from{1, 1, 1, 1};
    ColorChannels to{0, 0, 0, 1};  ///< The alpha changes only when both colours have one.
    Millis time = 1000ms;
    Millis delay{};
    Easing easing = easing::linear;
    Action onComplete;
};

/// The base class of whatever is to colour a display object; see `addFeaturesTo`.
struct ColorFeatures {
    ColorProxy colorTransition;

    void setColor(const ColorChannels& color) { colorTransition.setColor(color); }
};

/// Animates the fill colour of display objects.
///
///     addTransitionHandle(require<QVColorTransition>().colorTransition(*sky_, {.to = kDusk}));
class QVColorTransition {
public:
    /// Starts each tween. It may be replaced by another starter.
    std::function<Tween(TweenSpec)> callback = [](TweenSpec spec) {
        return Tween(std::move(spec));
    };

    /// The tween still runs and completes when the object is gone.
    Tween colorTransition(DisplayObject& object, ColorTransitionParams params = {}) const;

    /// Gives the record a new proxy that paints the target.
    template <std::derived_from<ColorFeatures> Record>
    static Record& addFeaturesTo(Record& record, DisplayObject& target) {
        record.colorTransition = ColorProxy(target);
        return record;
    }
};

}  // namespace qv
