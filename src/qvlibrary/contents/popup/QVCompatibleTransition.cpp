/*
 * Offers one call for two kinds of tween controls, and the static type of the owner picks the
 * overload. The first translates the parameters into the engine's own and lets the owner start the
 * tween. The second starts it through the shared tweens and hands the owner the handle to keep.
 */
#include "qvlibrary/contents/popup/QVCompatibleTransition.hpp"

namespace qv::QVCompatibleTransition {

void performTransition(TransitionControls& owner, DisplayObject& object, TransitionParams params,
                       std::string id) {
    // Fields are copied by name, except that transition becomes easing. A field added to
    // TransitionParams has to be listed here as well to reach the engine.
    TweenParams tween{.x = params.x,
                      .y = params.y,
                      .xScale = params.xScale,
                      .yScale = params.yScale,
                      .rotation = params.rotation,
                      .alpha = params.alpha,
                      .width = params.width,
                      .height = params.height,
                      .maskX = params.maskX,
                      .maskY = params.maskY,
                      .maskScaleX = params.maskScaleX,
                      .maskScaleY = params.maskScaleY,
                      .maskRotation = params.maskRotation,
                      .delta = params.delta,
                      .time = params.time,
                      .delay = params.delay,
                      .easing = params.transition,
                      .onStart = std::move(params.onStart),
                      .onComplete = std::move(params.onComplete),
                      .onCancel = std::move(params.onCancel)};
    owner.transitionTo(object, std::move(tween), std::move(id));
}

void performTransition(ImprovedTransitionControls& owner, DisplayObject& object,
                       TransitionParams params, std::string id) {
    const auto handle = ownTweens().to(object, std::move(params));
    // An empty id means an unnamed transition, which has its own overload.
    if (id.empty()) {
        owner.startTransition(handle);
    } else {
        owner.startTransition(std::move(id), handle);
    }
}

}  // namespace qv::QVCompatibleTransition
