#pragma once

#include "game/config/QVConfig.hpp"

namespace game {

/// Starts the game in the current runtime, and returns; engine events drive it from then on. The
/// host has provided the files, the settings, the device and its services, and sends the
/// application's start event afterwards.
void launch(const Build& build);

}  // namespace game
