/*
 * Turns the raw points of a workout into what it is worth: the bonus comes first, and both the
 * stat change and the coins are worked out from the points it leaves.
 */
#include "game/model/TrainingResult.hpp"

#include <algorithm>
#include <cmath>

#include "game/model/ModelTags.hpp"

namespace game {
namespace {

constexpr Stats kPointsPerStat{.cardio = 45, .muscle = 50, .fat = 55};
constexpr double kLeastPoints = 5;
constexpr double kLargestChange = 20;
constexpr double kFavoriteShare = 0.3;
constexpr double kPointsPerCoin = 22;

double statChangeByPoints(Stat stat, double points, bool isFavorite) {
    if (points < kLeastPoints) return 0;
    // At a multiplier of 1, 90 cardio points give 1 + 90 / 45 = 3, or 3.9 for a favourite, which
    // rounds to 4. The cap comes before the favourite's share, so a favourite can reach 26.
    double change = std::min(1 + points / kPointsPerStat[stat], kLargestChange);
    if (isFavorite) change += change * kFavoriteShare;
    change = std::floor(change * ModelTags::minigameStatsMultiplier() + 0.5);
    return stat == Stat::fat ? -change : change;
}

double coinsByPoints(double points) {
    return std::floor(ModelTags::coinsMultiplier() * points / kPointsPerCoin);
}

}  // namespace

TrainingResult trainingResult(MinigameType type, double reportedPoints, double bonus,
                              bool isFavorite) {
    const double points = std::floor(reportedPoints * (100 + bonus) / 100);
    return {points, statChangeByPoints(statOf(type), points, isFavorite), coinsByPoints(points)};
}

}  // namespace game
