#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Transition.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The tweens of one object, as its base class or its member. They die with it without a word, so
/// their hooks may capture `this`. A tween started under a busy id cancels the older one; one
/// started without an id is given the first number that no running tween holds. Each start gives
/// the id back.
class TransitionControls {
public:
    std::string transitionTo(DisplayObject& target, TweenParams params, std::string id = {});
    std::string transitionTo(const Ref<DisplayObject>& target, TweenParams params,
                             std::string id = {});

    /// Jumps to the values, and tweens back to the present ones.
    std::string transitionFrom(DisplayObject& target, TweenParams params, std::string id = {});
    std::string transitionFrom(const Ref<DisplayObject>& target, TweenParams params,
                               std::string id = {});

    /// Tweens numbers that are not properties of a display object.
    std::string transitionTo(TweenSpec spec, std::string id = {});
    std::string transitionFrom(TweenSpec spec, std::string id = {});

    /// Keeps a tween that was started elsewhere.
    std::string addTransitionHandle(Tween tween, std::string id = {});

    void pauseTransition(std::string_view id);
    void resumeTransition(std::string_view id);
    void cancelTransition(std::string_view id);

    void pauseAllTransitions();
    void resumeAllTransitions();
    void cancelAllTransitions();

    /// Whether the tween of that id has not ended yet, paused or not.
    bool hasTransition(std::string_view id) const;

private:
    struct NamedTween {
        std::string id;
        Tween tween;
    };

    /// Frees the id, and only then starts the tween, which may read what the older one has left.
    std::string keepTween(std::string id, const std::function<Tween()>& start);
    std::string firstFreeNumber() const;
    Tween* findTween(std::string_view id);

    std::vector<NamedTween> transitions_;
    Lifetime tweenOwner_;
};

}  // namespace qv
