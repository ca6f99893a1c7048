#pragma once

#include "game/model/MinigameType.hpp"

namespace game {

/// What a finished workout is worth. All three are whole numbers.
struct TrainingResult {
    double points = 0;      ///< With the gadgets' bonus.
    double statChange = 0;  ///< Below 0 for fat.
    double coins = 0;

    bool operator==(const TrainingResult&) const = default;
};

/// `bonus` is in percent. The client's favourite workout changes the stat by 30% more.
TrainingResult trainingResult(MinigameType type, double reportedPoints, double bonus,
                              bool isFavorite);

}  // namespace game
