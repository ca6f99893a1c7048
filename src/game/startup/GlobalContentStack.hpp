#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"

namespace game {

/// The stack that holds every screen and popup of the game, behind whatever the library shows.
struct GlobalContentStack {
    GlobalContentStack() { stack->toBack(); }

    const Ref<QVContentStack> stack = newStartedContentStack();
};

}  // namespace game
