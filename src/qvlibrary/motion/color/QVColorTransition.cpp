#include "qvlibrary/motion/color/QVColorTransition.hpp"

namespace qv {
namespace {

ColorChannels blendChannels(const ColorChannels& from, const ColorChannels& to, double step) {
    ColorChannels blend{std::lerp(from.r, to.r, step), std::lerp(from.g, to.g, step),
                        std::lerp(from.b, to.b, step), from.a};
    if (from.a && to.a) blend.a = std::lerp(*from.a, *to.a, step);
    return blend;
}

}  // namespace

Tween QVColorTransition::colorTransition(DisplayObject& object,
                                         ColorTransitionParams params) const {
    const auto repaint = [target = std::weak_ptr(object.ref()), from = params.from, to = params.to](
                             double step) { blendChannels(from, to, step).paint(target); };
    return callback({.tracks = {trackBetween(0, 1, repaint)},
                     .time = params.time,
                     .delay = params.delay,
                     .easing = std::move(params.easing),
                     .onComplete = std::move(params.onComplete)});
}

}  // namespace qv
