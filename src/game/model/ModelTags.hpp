#pragma once

#include <string>

#include "game/config/Prelude.hpp"

/// The remote values that tune the clients. One that is missing or of the wrong type gives its
/// default.
namespace game::ModelTags {

std::string goalDataFileName();
std::string dietDataFileName();
double maxEnergy();
Seconds energyUpdateTime();
double minigameStatsMultiplier();
double coinsMultiplier();
double deadlineMultiplier();
double failExperienceMultiplier();

}  // namespace game::ModelTags
