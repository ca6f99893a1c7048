#pragma once

#include "game/config/QVCreditsConfig.hpp"
#include "game/model/PlayerLevelManager.hpp"

namespace support {

/// Gives the running game's trainer every workout and diet, coins to spend, and all but the last
/// point of a level whose next brings a medal. It is saved at once; the screens show it after a
/// relaunch.
inline void makeVeteran() {
    constexpr int kPastEveryUnlock = 10;
    int medalLevel = 0;
    for (const game::MedalInfo& medal : game::PlayerLevelManager::getMedalsInfo()) {
        if (medalLevel < kPastEveryUnlock) medalLevel = medal.level;
    }
    auto& levels = engine::require<game::PlayerLevelManager>();
    levels.increaseExperience(levels.getExperienceForLevel(medalLevel) - 1);
    engine::require<qv::QVCredits>().addCredits(game::kCreditSoftCurrency, 20'000);
}

}  // namespace support
