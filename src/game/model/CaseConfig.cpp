/*
 * Decides from the saved record alone which gadgets a client owns and whether its goal is met.
 */
#include "game/model/CaseConfig.hpp"

#include <algorithm>
#include <cmath>

namespace game {

bool CaseConfig::hasEquipment(std::string_view equipmentName) const {
    return std::ranges::find(equipments, equipmentName, &Equipment::name) != equipments.end();
}

bool CaseConfig::goalReachedByStat(Stat stat) const {
    const auto& interval = goal.finalInterval[stat];
    // A stat of 39.9 counts as 39, so it still misses an interval that starts at 40.
    return !interval || interval->contains(std::floor(goal.current[stat]));
}

bool CaseConfig::isSuccessful() const {
    return std::ranges::all_of(kStats, [this](Stat stat) { return goalReachedByStat(stat); });
}

}  // namespace game
