#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Lifetime.hpp"
#include "engine/time/Duration.hpp"
#include "engine/time/Easing.hpp"

namespace engine {

/// One number that a tween drives.
struct TweenTrack {
    std::function<double()> get;  ///< Read once, when the delay is over.
    std::function<void(double)> set;
    double value = 0;
    bool delta = false;  ///< `value` is added to the start instead of being the end.
};

/// A track over a variable, which must outlive the tween.
TweenTrack trackOf(double& variable, double value);

/// A track between two fixed values.
TweenTrack trackBetween(double from, double to, std::function<void(double)> set);

struct TweenSpec {
    std::vector<TweenTrack> tracks;
    Millis time = 500ms;
    Millis delay{};
    Easing easing = easing::linear;
    int iterations = Repeat::once;
    Action onStart;
    Action onRepeat;
    Action onComplete;
    Action onCancel;

    /// Turns "to the values" into "from the values, to the present ones", and jumps there.
    void reverse();
};

/// The owner of a running tween. The tween ends with exactly one of `onComplete` and `onCancel`,
/// unless the handle is destroyed or assigned to first: then its owner is going, and no hook runs.
class [[nodiscard]] Tween {
public:
    Tween() = default;
    explicit Tween(TweenSpec spec);

    Tween(Tween&&) noexcept = default;
    Tween& operator=(Tween&& other) noexcept;
    ~Tween();

    /// Leaves the values where they are and runs `onCancel`, unless the tween has ended.
    void cancel();
    void pause();
    void resume();

    /// Whether it has not ended yet, paused or not.
    bool active() const;
    bool paused() const;

private:
    friend class Tweens;
    struct State;

    std::shared_ptr<State> state_;
};

/// Runs every tween. Of two on one number, the one started later has the last word.
class Tweens {
public:
    Tweens();
    ~Tweens();

    /// When set, sees every tween before it starts, and may change it or wrap its hooks.
    std::function<void(TweenSpec&)> onStarting;

    void update();
    void cancelAll();
    int liveCount() const;

private:
    friend class Tween;

    std::vector<std::shared_ptr<Tween::State>> tweens_;
};

}  // namespace engine
