#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/services/gamenetwork/QVGameNetworkConfig.hpp"

namespace game {

/// The library's samples: the game has no achievement or leaderboard of its own on a network.
QVGameNetworkConfig gameNetworkConfig();

}  // namespace game
