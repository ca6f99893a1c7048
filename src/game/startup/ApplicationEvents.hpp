#pragma once

#include "game/config/Prelude.hpp"

namespace game {

/// What the game itself does when the player leaves it. The library's modules have listeners of
/// their own.
class ApplicationEvents {
public:
    ApplicationEvents();

private:
    Connections listeners_;
};

}  // namespace game
