#pragma once

#include "game/config/QVConfig.hpp"

namespace game {

/// Hands the library all that it reads as it starts: the build, the game's configuration modules
/// and the modules that the game defines with the resolver.
void configure(const Build& build);

}  // namespace game
