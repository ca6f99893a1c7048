/*
 * Keeps the running tweens of one object in a list keyed by id. Every way of starting a tween ends
 * in keepTween, which frees the id, drops ended tweens and only then calls the given start
 * function. Cancelling runs hooks that may start further tweens or destroy the owner, so code that
 * cancels watches the owner's lifetime before it touches a member again.
 */
#include "qvlibrary/core/TransitionControls.hpp"

#include <algorithm>

#include "qvlibrary/core/Assert.hpp"

namespace qv {
namespace {

// Turns an empty reference into a reported failure before it is dereferenced.
DisplayObject& checked(const Ref<DisplayObject>& target) {
    ensure(target, "ERROR : QVTransition : there is no object to animate");
    return *target;
}

}  // namespace

std::string TransitionControls::transitionTo(DisplayObject& target, TweenParams params,
                                             std::string id) {
    return transitionTo(tweenSpec(target, std::move(params)), std::move(id));
}

std::string TransitionControls::transitionTo(const Ref<DisplayObject>& target, TweenParams params,
                                             std::string id) {
    return transitionTo(checked(target), std::move(params), std::move(id));
}

std::string TransitionControls::transitionFrom(DisplayObject& target, TweenParams params,
                                               std::string id) {
    return transitionFrom(tweenSpec(target, std::move(params)), std::move(id));
}

std::string TransitionControls::transitionFrom(const Ref<DisplayObject>& target, TweenParams params,
                                               std::string id) {
    return transitionFrom(checked(target), std::move(params), std::move(id));
}

std::string TransitionControls::transitionTo(TweenSpec spec, std::string id) {
    // The tween is made inside the lambda, so it does not exist until the older one under the id
    // has been cancelled.
    return keepTween(std::move(id), [&] { return Tween(std::move(spec)); });
}

std::string TransitionControls::transitionFrom(TweenSpec spec, std::string id) {
    return keepTween(std::move(id), [&] {
        // The reversal waits for the cancel too, so it runs after the older tween's hook.
        spec.reverse();
        return Tween(std::move(spec));
    });
}

std::string TransitionControls::addTransitionHandle(Tween tween, std::string id) {
    // This tween exists before the id is freed. If a cancel hook destroys the owner, the lambda is
    // never called and the tween dies with the parameter.
    return keepTween(std::move(id), [&] { return std::move(tween); });
}

void TransitionControls::pauseTransition(std::string_view id) {
    if (auto* tween = findTween(id)) tween->pause();
}

void TransitionControls::resumeTransition(std::string_view id) {
    if (auto* tween = findTween(id)) tween->resume();
}

void TransitionControls::cancelTransition(std::string_view id) {
    if (auto* tween = findTween(id)) tween->cancel();
}

void TransitionControls::pauseAllTransitions() {
    for (auto& named : transitions_) {
        named.tween.pause();
    }
}

void TransitionControls::resumeAllTransitions() {
    for (auto& named : transitions_) {
        named.tween.resume();
    }
}

void TransitionControls::cancelAllTransitions() {
    // Taken before the first cancel, since a hook may destroy this object and its members with it.
    const auto owner = tweenOwner_.watch(this);
    // The list is moved into the loop, so tweens that hooks start go into the fresh member list
    // and are not cancelled here. Once the owner is gone, the rest are merely dropped with the
    // moved list.
    for (auto& named : std::exchange(transitions_, {})) {
        if (!owner.expired()) named.tween.cancel();
    }
}

bool TransitionControls::hasTransition(std::string_view id) const {
    const auto found = std::ranges::find(transitions_, id, &NamedTween::id);
    // An ended tween can linger in the list until the next start, so finding the id is not enough.
    return found != transitions_.end() && found->tween.active();
}

std::string TransitionControls::keepTween(std::string id, const std::function<Tween()>& start) {
    if (id.empty()) id = firstFreeNumber();
    const auto owner = tweenOwner_.watch(this);
    cancelTransition(id);
    // The owner died in the cancel hook, so no member may be touched and the new tween is not
    // started.
    if (owner.expired()) return id;

    // The cancel hook may have started another tween under the id; this later one replaces it.
    std::erase_if(transitions_, [&id](const NamedTween& named) {
        return named.id == id || !named.tween.active();
    });
    transitions_.push_back({id, start()});
    return id;
}

std::string TransitionControls::firstFreeNumber() const {
    // With "1" and "3" running, this gives "2". The id of an ended tween counts as free, and
    // keepTween then erases the stale entry.
    for (int number = 1;; ++number) {
        if (std::string id = std::to_string(number); !hasTransition(id)) return id;
    }
}

Tween* TransitionControls::findTween(std::string_view id) {
    const auto found = std::ranges::find(transitions_, id, &NamedTween::id);
    return found == transitions_.end() ? nullptr : &found->tween;
}

}  // namespace qv
