#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/economy/QVTrialsManager.hpp"

namespace game {

/// The allowance of rewarded videos, which refills to its daily limit once a day.
QVTrialsManager::Params videoOfferManagerConfig();

}  // namespace game
