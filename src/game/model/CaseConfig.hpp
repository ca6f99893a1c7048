#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/DietData.hpp"
#include "game/model/EquipmentData.hpp"
#include "game/model/GoalData.hpp"
#include "game/model/StoryData.hpp"

namespace game {

/// The figure's looks are "type1" up to this number.
inline constexpr int kLookCount = 20;

/// All that is saved of a client.
struct CaseConfig {
    GoalConfig goal;           ///< Its `current` holds the live stats.
    GoalConfig initialStatus;  ///< The goal as it was drawn, for the "before" picture.
    Story story;
    std::string skinAnimation = "type1";
    std::string name;
    std::string energyCredit;
    std::vector<std::string> shakeCredits;
    int dietIndex = kFirstDietIndex;  ///< From 1.
    bool displayedBriefing = false;

    // On the wall clock; absent until the client's first start.
    std::optional<Seconds> deadline;
    std::optional<Seconds> lastDietUpdate;

    std::vector<Equipment> equipments;

    bool hasEquipment(std::string_view equipmentName) const;

    /// Whether the stat's whole part lies in its interval, or it has none.
    bool goalReachedByStat(Stat stat) const;
    bool isSuccessful() const;

    bool operator==(const CaseConfig&) const = default;
};

}  // namespace game
