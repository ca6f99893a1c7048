#pragma once

#include <optional>

#include "game/model/DietData.hpp"
#include "game/model/GoalData.hpp"

namespace game {

/// How long a diet alone takes to bring all three stats into their intervals at once; nothing when
/// it never does. It knows of no deadline and of no lowest stat.
std::optional<Seconds> forecastDiet(const GoalConfig& goal, const Diet& diet);

}  // namespace game
