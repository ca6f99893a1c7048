#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/config/Prelude.hpp"
#include "game/model/Stats.hpp"
#include "game/model/StoryData.hpp"

namespace game {

/// The kind of workout from which a client's favourite is drawn.
enum class FavoriteWorkout { any, cardioGainWorkout, muscleGainWorkout, fatLossWorkout };

/// Where each stat must end. A stat without an interval has no goal.
using GoalIntervals = PerStat<std::optional<Interval>>;

/// What a client must achieve, how long it has and what it pays.
struct GoalConfig {
    std::string name;
    StoryType storyType = StoryType::first;
    std::optional<FavoriteWorkout> favoriteWorkout;  ///< Absent acts as `any`.
    Stats current;                                   ///< In a client's copy, the live stats.
    Stats final;

    /// The counts of completed clients at which the goal can be drawn. No maximum is no bound.
    int minLevel = 0;
    std::optional<int> maxLevel;

    Seconds time{};
    double reward = 0;
    double experience = 0;
    GoalIntervals finalInterval;  ///< Filled in when the goal is drawn.

    bool operator==(const GoalConfig&) const = default;
};

/// How far a goal's interval stretches from a target that differs from the start, or equals it.
struct GoalOffsets {
    double different = 0;
    double equal = 0;
};

/// The ascending upper bounds of the figure's body tiers. Tiers count from 1.
struct SkinTiers {
    std::array<double, 3> fat{};
    std::array<double, 2> muscle{};

    int fatTier(double value) const;
    int muscleTier(double value) const;
};

struct GoalTable {
    PerStat<GoalOffsets> offsets;
    SkinTiers characterSkinTiers;
    std::vector<GoalConfig> goals;
};

const GoalTable& GoalData1();
const GoalTable& GoalData2();

/// The table that the tag "kGoalDataFileName" named when it was first asked for; the first one for
/// any other name.
const GoalTable& goalData();

}  // namespace game
