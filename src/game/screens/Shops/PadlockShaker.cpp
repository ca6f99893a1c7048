/*
 * Rattles a padlock by chaining two tweens of 70 ms, to 10 and then to -10, after which the lock
 * is put straight back in place.
 */
#include "game/screens/Shops/PadlockShaker.hpp"

#include "engine/base/Random.hpp"

namespace game {

void PadlockShaker::moveLock(const Ref<DisplayObject>& lock) {
    // Tests and sets the flag in one step; until `rest` clears it, calls are dropped, also those
    // for another lock.
    if (std::exchange(transitioning_, true)) return;
    // Both swings shift the lock by random amounts from wherever it stands, so the starting
    // position must be remembered to undo the drift.
    const auto rest = [this, lock, x = lock->x(), y = lock->y()] {
        lock->setRotation(0);
        lock->setPosition(x, y);
        transitioning_ = false;
    };
    swing(lock, 10, easing::inQuad,
          [this, lock, rest] { swing(lock, -10, easing::outQuad, rest); });
}

void PadlockShaker::swing(const Ref<DisplayObject>& lock, double rotation, Easing easing,
                          Action then) {
    auto& random = require<Random>();
    tweens_.transitionTo(lock, {.x = lock->x() + random.uniform(0, 2),
                                .y = lock->y() + random.uniform(),
                                .rotation = rotation,
                                .time = 70ms,
                                .easing = easing,
                                .onComplete = std::move(then)});
}

}  // namespace game
