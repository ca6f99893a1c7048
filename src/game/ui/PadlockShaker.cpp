/*
 * Plays a shake as two 70 ms tweens, turning to 10 and then to -10, after which the padlock snaps
 * back to its starting place. Both run on the owner under one id, by which a running shake is
 * recognised.
 */
#include "game/ui/PadlockShaker.hpp"

#include "engine/base/Random.hpp"

namespace game {
namespace {

constexpr char kShakeTween[] = "padlockShake";

TweenParams jolt(const DisplayObject& padlock, double rotation, Easing ease, Action then) {
    auto& random = require<Random>();
    return {.x = padlock.x() + 2 * random.uniform(),
            .y = padlock.y() + random.uniform(),
            .rotation = rotation,
            .time = 70ms,
            .easing = std::move(ease),
            .onComplete = std::move(then)};
}

}  // namespace

void moveLock(TransitionControls& owner, const Ref<DisplayObject>& padlock) {
    // Has to come before home is captured: in mid-shake the padlock is displaced, and that place
    // would become its home.
    if (owner.hasTransition(kShakeTween)) return;
    const auto settle = [padlock, home = padlock->position()] {
        padlock->setRotation(0);
        padlock->setPosition(home);
    };
    // The second jolt is worked out only when this runs, from where the first one ended. The owner
    // is held by reference, so it has to outlive the tween.
    const auto swingBack = [&owner, padlock, settle] {
        owner.transitionTo(padlock, jolt(*padlock, -10, easing::outQuad, settle), kShakeTween);
    };
    owner.transitionTo(padlock, jolt(*padlock, 10, easing::inQuad, swingBack), kShakeTween);
}

}  // namespace game
