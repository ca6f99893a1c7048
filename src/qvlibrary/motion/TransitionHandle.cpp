/*
 * Runs one tween from its launch to its end. The constructor turns the parameters into tracks with
 * a start and an end value; frames then add up time, wait out the delay, and step, loop or
 * complete. Hooks may end the tween at many points, so `ended_` is checked again after they run.
 * `cancel` and `complete` both finish through `end`.
 */
#include "qvlibrary/motion/TransitionHandle.hpp"

#include "engine/base/Console.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/motion/Equations.hpp"

namespace qv {

TransitionHandle::TransitionHandle(TransitionTarget target, TransitionParams params)
    : target_(std::move(target)),
      params_(std::move(params)),
      easing_(equationOf(params_.transition)),
      easingBounce_(
          equationOf(params_.transitionBounce.value_or(bounceCounterpart(params_.transition)))),
      prevTime_(launchTime()) {
    for (auto& property : target_.propertiesIn(params_)) {
        const double start = property.get();
        const double value = *(params_.*property.parameter);
        // A delta of 10 on a present value of 50 gives a track from 50 to 60.
        tracks_.push_back({std::move(property.set), start, params_.delta ? start + value : value});
    }
    for (auto& fraction : params_.onFrac) {
        fractions_.push_back({std::move(fraction)});
    }
}

void TransitionHandle::cancel() {
    end(params_.onCancel);
}

void TransitionHandle::complete() {
    if (ended_) return;
    // The end values are set directly, so they are exact whatever the easing yields at its end.
    for (const Track& track : tracks_) {
        track.set(track.end);
    }
    followCurves(params_.time);
    fireFractions(1);
    end(params_.onComplete);
}

void TransitionHandle::enterFrame(Millis frameTime) {
    // The previous time moves on even while paused, so the pause is not counted when the tween
    // resumes.
    const Millis frameLength = frameTime - std::exchange(prevTime_, frameTime);
    if (ended_ || !active_) return;
    timePassed_ += frameLength * timeScale;
    if (target_.isGone()) {
        printText("Transition Warning: Object Missing. Cancelling transition.");
        return cancel();
    }

    if (hasReached(params_.delay, timePassed_)) return;
    // Taking the hook out of the parameters makes it run once, not again after a loop.
    callIfSet(std::exchange(params_.onStart, {}));
    if (ended_) return;

    const Millis elapsed = timePassed_ - params_.delay;
    if (!hasReached(elapsed, params_.time)) return step(elapsed);
    if (params_.loopCount == 0) return complete();
    // A count of 2 makes three runs: it falls to 1, then 0, and the third run completes. A
    // negative count is never lowered.
    if (params_.loopCount > 0) --params_.loopCount;
    loop();
}

void TransitionHandle::step(Millis elapsed) {
    // Listeners run before this frame's values are set, and one that ends the tween keeps them
    // from being set.
    fireFractions(elapsed / params_.time);
    if (ended_) return;
    for (const Track& track : tracks_) {
        track.set(
            easing_(elapsed.count(), params_.time.count(), track.start, track.end - track.start));
    }
    followCurves(elapsed);
}

void TransitionHandle::loop() {
    fireFractions(1);
    if (ended_) return;
    if (params_.loopDirection == LoopDirection::bounce) revert();
    // Time restarts just after the delay, so later runs do not wait for it again. What the frame
    // overshot is dropped.
    timePassed_ = params_.delay;
    for (Fraction& fraction : fractions_) {
        fraction.used = false;
    }
    callIfSet(params_.onLoop);
}

void TransitionHandle::revert() {
    for (Track& track : tracks_) {
        std::swap(track.start, track.end);
    }
    std::swap(easing_, easingBounce_);
    for (Fraction& fraction : fractions_) {
        // A listener at 0.25 moves to 0.75, the same place on the way back, and is called with
        // that new fraction.
        fraction.fraction = 1 - fraction.fraction;
    }
}

void TransitionHandle::fireFractions(double upTo) {
    for (Fraction& fraction : fractions_) {
        if (ended_ || fraction.used || fraction.fraction > upTo) continue;
        fraction.used = true;
        callIfSet(fraction.listener, fraction.fraction);
    }
}

void TransitionHandle::followCurves(Millis elapsed) {
    if (params_.delta) return;
    if (const auto& path = params_.parametrizedCurve) {
        // The curve gets the plain elapsed milliseconds, without easing.
        target_.setPosition(path->curve(path->startT + elapsed.count()));
    }
    if (const auto& path = params_.parametrizedCurveTarget) {
        target_.setJointTarget(path->curve(path->startT + elapsed.count()));
    }
}

void TransitionHandle::end(const Action& lastWord) {
    // The flag is set before the hooks run, so a hook that cancels or completes the tween again
    // has no effect. If `onStop` abandons it, the last word is dropped.
    if (std::exchange(ended_, true)) return;
    callIfSet(params_.onStop);
    if (!silenced_) callIfSet(lastWord);
}

}  // namespace qv
