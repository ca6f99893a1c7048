#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/economy/achievements/QVAchievementsManager.hpp"

namespace game {

inline constexpr char kAchievementEvent[] = "kAchievementEvent";
inline constexpr char kAchievementEvent2[] = "kAchievementEvent2";

/// Placeholders: nothing in the game posts their events.
QVAchievementsManagerConfig achievementsConfig();

}  // namespace game
