/*
 * Ties each high-score category to the leaderboard its scores go to. The board names must match
 * the keys in `gameNetworkConfig`, as nothing but the equal strings connects them.
 */
#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/economy/scores/QVHighScoresManager.hpp"

namespace game {

inline constexpr char kHighScoreCategoryClassic[] = "kHighScoreCategoryClassic";
inline constexpr char kHighScoreCategoryTimeAttack[] = "kHighScoreCategoryTimeAttack";

inline QVHighScoresManagerConfig highScoresConfig() {
    // Wraps a board name in a category and leaves the other category settings at their defaults.
    const auto postedTo = [](const char* board) {
        return HighScoreCategory{.leaderboard = HighScoreCategory::Leaderboard{board}};
    };
    return {.categories = {
                {kHighScoreCategoryClassic, postedTo("kLeaderboardClassicHighScores")},
                {kHighScoreCategoryTimeAttack, postedTo("kLeaderboardTimeAttackHighScores")}}};
}

}  // namespace game
