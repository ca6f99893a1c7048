#pragma once

#include <nlohmann/json.hpp>

#include "qvlibrary/economy/achievements/Conditions.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {

struct AchievementProgress {
    bool completed = false;
    bool open = false;  ///< It has been tracked.
    ConditionsProgress conditions;
    std::vector<ConditionsProgress> sequentialConditions;

    /// Notes in `reading` each value that is there but cannot be read, and goes on without it.
    static AchievementProgress fromJson(const Json& stored, SavedReading& reading);
    Json toJson() const;
};

/// A goal that is complete once its conditions and every group of its sequence are met.
struct Achievement {
    std::string id;  ///< When empty, its position in the configuration, from 1.
    int level = 0;
    Conditions conditions;

    /// A group is worked on only while every group before it is met.
    std::vector<Conditions> sequentialConditions;

    Json info;                                 ///< For whoever shows it.
    std::optional<std::string> achievementID;  ///< On the game network.
    std::optional<std::string> facebookURL;    ///< On the social network.

    AchievementProgress savedInfo;  ///< Kept by the manager.

    bool completed() const { return savedInfo.completed; }
    bool open() const { return savedInfo.open; }

    /// Applies an event, and gives whether everything is met now.
    bool update(const std::string& event, double value);

    /// Clears the progress that does not persist.
    void clean();

    /// The mean of its conditions' and its sequence's percentages, of those that it has.
    double completePercent(Counting counting) const;
};

}  // namespace qv
