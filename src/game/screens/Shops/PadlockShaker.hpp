#pragma once

#include "engine/display/DisplayObject.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace game {

/// Rattles the padlock of something that is still locked, one padlock at a time.
class PadlockShaker {
public:
    void moveLock(const Ref<DisplayObject>& lock);

private:
    void swing(const Ref<DisplayObject>& lock, double rotation, Easing easing, Action then);

    TransitionControls tweens_;
    bool transitioning_ = false;
};

}  // namespace game
