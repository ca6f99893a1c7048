/*
 * Configures the library's level manager with a table of experience steps and adds the medals and
 * the bar's progress. The number of steps sets the top level, so a longer table raises it by
 * itself.
 */
#include "game/model/PlayerLevelManager.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

/// The experience from the level before to each level, from level 1 on.
constexpr std::array kLevelSteps{0,   10,  20,  100, 120, 150, 180, 200, 220, 250,
                                 280, 300, 300, 320, 320, 350, 350, 380, 380, 400};

// Levels must be unique and ascending: the lookup returns the first match, and the list is handed
// out in this order.
constexpr std::array<MedalInfo, 6> kMedals{{
    {"medal_bronze01", "Best New Gym Ever\n- Your Mom", 3},
    {"medal_bronze02", "The Best Coach Around\n- US Basketball Team", 5},
    {"medal_silver01", "Kestrand was Born There\n- Fighters Club", 8},
    {"medal_silver02", "Top 5 Best Gyms in Town\n- People's Health", 12},
    {"medal_gold01", "Top Notch Fitness Center\n- Muscles and the City", 16},
    {"medal_gold02", "10 / 10 BEST GYM EVER\n- World Fitness Records", 20},
}};

// Keys the steps by the level they lead to: 1 gets 0, 2 gets 10, 3 gets 20. Reaching level 4 thus
// takes 10 + 20 + 100 = 130 in all.
ExperienceProgression levelCurve() {
    ExperienceProgression curve{.type = ExperienceProgression::Type::kTabledProgression};
    int level = 1;
    for (const int step : kLevelSteps) {
        curve.progressionTable[level++] = step;
    }
    return curve;
}

}  // namespace

PlayerLevelManager::PlayerLevelManager()
    : QVPlayerLevelManager({.key = "PlayerLevelManager",
                            .initialLevel = 1,
                            .minLevel = 1,
                            .maxLevel = static_cast<int>(kLevelSteps.size()),
                            .initialExperience = 0,
                            .initialExperienceToLevelUp = kLevelSteps[1],
                            .experienceProgression = levelCurve()}) {}

std::span<const MedalInfo> PlayerLevelManager::getMedalsInfo() {
    return kMedals;
}

const MedalInfo* PlayerLevelManager::getMedalByLevel(int level) {
    const auto medal = std::ranges::find(kMedals, level, &MedalInfo::level);
    return medal == kMedals.end() ? nullptr : &*medal;
}

// The top level is answered first, as it has no next step to divide by.
double PlayerLevelManager::getLevelProgress() const {
    return isMaxed() ? 1 : getExperienceDelta() / getExperienceDeltaToLevelUp();
}

}  // namespace game
