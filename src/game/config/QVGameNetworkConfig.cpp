/*
 * Derives each leaderboard's Game Center id from the bundle id, and keys the boards by the same
 * names that the high-score categories post to.
 */
#include "game/config/QVGameNetworkConfig.hpp"

#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace game {

QVGameNetworkConfig gameNetworkConfig() {
    const std::string boards = buildSettings().bundleId + ".leaderboard.highscore.";
    return {.achievements = {{"myAchievement", {}}},
            .leaderboards = {
                {"kLeaderboardClassicHighScores", {.gamecenterID = boards + "classic"}},
                {"kLeaderboardTimeAttackHighScores", {.gamecenterID = boards + "timeAttack"}}}};
}

}  // namespace game
