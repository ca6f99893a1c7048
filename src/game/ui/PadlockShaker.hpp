#pragma once

#include "engine/display/DisplayObject.hpp"
#include "game/config/Prelude.hpp"
#include "qvlibrary/core/TransitionControls.hpp"

namespace game {

/// Rattles the padlock of something that is still locked, with a tween of its owner. An owner
/// shakes one padlock at a time: a call during a shake does nothing.
void moveLock(TransitionControls& owner, const Ref<DisplayObject>& padlock);

}  // namespace game
