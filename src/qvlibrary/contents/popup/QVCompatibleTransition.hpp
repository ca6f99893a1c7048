#pragma once

#include "qvlibrary/core/TransitionControls.hpp"
#include "qvlibrary/motion/ImprovedTransitionControls.hpp"

/// Runs one tween through whichever kind of tween controls its owner has.
namespace qv::QVCompatibleTransition {

/// What the engine's tweens lack (loops, fractions, curves, physics, `onStop`) is left out.
void performTransition(TransitionControls& owner, DisplayObject& object, TransitionParams params,
                       std::string id = {});

void performTransition(ImprovedTransitionControls& owner, DisplayObject& object,
                       TransitionParams params, std::string id = {});

}  // namespace qv::QVCompatibleTransition
