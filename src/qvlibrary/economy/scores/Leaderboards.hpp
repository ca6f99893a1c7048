#pragma once

#include <functional>
#include <optional>
#include <string>

namespace qv {

/// How scores reach the game network, which fills this in. Without one they go nowhere.
struct Leaderboards {
    std::function<void(const std::string& boardID, std::optional<double> score)> postHighScore;
};

}  // namespace qv
