/*
 * Owns the running tweens and moves them on in the frame event. New tweens go to the end of the
 * stack, and ended ones stay there until the sweep after the next frame's loop, so indices hold
 * while hooks run.
 */
#include "qvlibrary/motion/QVTransitionImproved.hpp"

#include "engine/base/Guarded.hpp"
#include "engine/time/Frames.hpp"

namespace qv {

QVTransitionImproved::QVTransitionImproved()
    : frames_(require<Frames>().enterFrame.listen(
          [this](const FrameEvent& event) { enterFrame(event.time); })) {}

Ref<TransitionHandle> QVTransitionImproved::to(const TransitionTarget& target,
                                               TransitionParams params) {
    return transitionStack_.emplace_back(
        std::make_shared<TransitionHandle>(target, std::move(params)));
}

Ref<TransitionHandle> QVTransitionImproved::from(const TransitionTarget& target,
                                                 TransitionParams params) {
    for (const auto& property : target.propertiesIn(params)) {
        double& value = *(params.*property.parameter);
        const double present = property.get();
        // The jump must come before `to`, which reads the start values. From 5 with a value of 20,
        // it jumps to 20 and the parameter becomes 5; as a delta of 3, it jumps to 8 and the
        // parameter becomes -3.
        property.set(params.delta ? present + value : value);
        value = params.delta ? -value : present;
    }
    return to(target, std::move(params));
}

void QVTransitionImproved::enterFrame(Millis time) {
    // By index: a hook may start tweens, and those wait for the next frame.
    for (std::size_t i = 0, count = transitionStack_.size(); i < count; ++i) {
        guarded([&] { transitionStack_[i]->enterFrame(time); });
    }
    std::erase_if(transitionStack_, [](const auto& handle) { return handle->hasEnded(); });
}

void QVTransitionImproved::forEachFromNewest(void (TransitionHandle::*operation)()) {
    // Going down by index leaves out tweens that a hook adds at the end.
    for (std::size_t i = transitionStack_.size(); i > 0; --i) {
        std::invoke(operation, *transitionStack_[i - 1]);
    }
}

}  // namespace qv
