/*
 * Builds tween specs, starts them and cancels the running tweens together. The registry is filled
 * by the constructor's listener: `to`, `from` and `dissolve` hand a spec to `start`, and starting
 * the tween there makes the listener add it.
 */
#include "qvlibrary/old/transition/QVTransitionV1.hpp"

#include "engine/display/DisplayObject.hpp"

namespace qv::old {

QVTransitionV1::QVTransitionV1()
    : starts_(require<TweenWatch>().started.listen([this](const WatchedTween& tween) {
          std::erase_if(registry_, [](const WatchedTween& other) { return !other.active(); });
          registry_.push_back(tween);
      })) {}

Tween QVTransitionV1::to(DisplayObject& target, TweenParams params, bool add) {
    return start(tweenSpec(target, std::move(params)), add);
}

Tween QVTransitionV1::from(DisplayObject& target, TweenParams params, bool add) {
    TweenSpec spec = tweenSpec(target, std::move(params));
    spec.reverse();
    return start(std::move(spec), add);
}

Tween QVTransitionV1::dissolve(DisplayObject& source, DisplayObject& destination, Millis duration,
                               Millis delay, bool add) {
    // Done at once, whatever the delay, so the destination is visible but transparent until its
    // fade begins.
    destination.setAlpha(0);
    destination.setVisible(true);
    TweenSpec spec = tweenSpec(source, {.alpha = 0, .time = duration, .delay = delay});
    // Both fades run in one tween, so a single cancel stops both.
    spec.tracks.push_back(tweenSpec(destination, {.alpha = 1}).tracks.front());
    return start(std::move(spec), add);
}

void QVTransitionV1::cancel(Tween* tween) {
    if (tween) tween->cancel();
}

void QVTransitionV1::cancelAll() {
    // Goes over a copy, as a tween started by a cancel hook would change the registry during the
    // loop.
    for (const WatchedTween& tween : std::vector(registry_)) {
        tween.cancel();
    }
}

Tween QVTransitionV1::start(TweenSpec spec, bool add) {
    Tween tween(std::move(spec));
    if (!add) registry_.pop_back();  // Its start has just registered it.
    return tween;
}

}  // namespace qv::old
