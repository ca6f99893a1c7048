#pragma once

#include <map>
#include <optional>
#include <string>

namespace qv {

/// The game's achievements and leaderboards, by the game's own ids. One that has no identifier on
/// the network in use is never sent.
struct QVGameNetworkConfig {
    struct Achievement {
        std::optional<std::string> gamecenterID;
        std::optional<std::string> gpgsID;
    };

    struct Leaderboard {
        std::optional<std::string> gamecenterID;
        std::optional<std::string> gpgsID;
        double multiplier = 1;  ///< Of the scores that go to Google.
    };

    std::map<std::string, Achievement> achievements;
    std::map<std::string, Leaderboard> leaderboards;
};

}  // namespace qv
