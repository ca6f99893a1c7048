/*
 * Stores tweens by id and cancels them singly, together or when their id is taken again. Where a
 * single tween is cancelled, the map is updated first, so a hook that calls back finds it in its
 * new state.
 */
#include "qvlibrary/old/transition/TransitionControlsV1.hpp"

#include <vector>

namespace qv::old {

TransitionControlsV1::Id TransitionControlsV1::startTransition(Tween tween) {
    // Skips numbers that callers chose themselves: with 1 already stored, the first automatic id
    // is 2.
    do {
        ++lastNumber_;
    } while (transitions_.contains(lastNumber_));
    return startTransition(lastNumber_, std::move(tween));
}

TransitionControlsV1::Id TransitionControlsV1::startTransition(Id id, Tween tween) {
    std::erase_if(transitions_, [](const auto& entry) { return !entry.second->active(); });
    const auto older = std::exchange(transitions_[id], std::make_shared<Tween>(std::move(tween)));
    if (older) older->cancel();  // Last, as its hook may destroy these controls.
    return id;
}

void TransitionControlsV1::cancelTransition(const Id& id) {
    if (const auto entry = transitions_.extract(id)) entry.mapped()->cancel();
}

void TransitionControlsV1::cancelAllTransitions() {
    // A hook may change the map, so the loop avoids it and skips tweens that are gone by then.
    std::vector<std::weak_ptr<Tween>> stored;
    for (const auto& [id, tween] : transitions_) {
        stored.push_back(tween);
    }
    for (const auto& weak : stored) {
        if (const auto tween = weak.lock()) tween->cancel();
    }
}

}  // namespace qv::old
