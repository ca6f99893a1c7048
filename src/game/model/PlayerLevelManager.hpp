#pragma once

#include <span>

#include "game/config/Prelude.hpp"
#include "qvlibrary/economy/QVPlayerLevelManager.hpp"

namespace game {

struct MedalInfo {
    const char* imageName;
    const char* title;  ///< A compliment and, on a second line, who paid it.
    int level;
};

/// The trainer's twenty levels and six medals: `require<PlayerLevelManager>()`.
class PlayerLevelManager : public QVPlayerLevelManager {
public:
    PlayerLevelManager();

    /// In the order of their levels.
    static std::span<const MedalInfo> getMedalsInfo();

    /// Null for a level that awards none.
    static const MedalInfo* getMedalByLevel(int level);

    /// How full the experience bar is, from 0 to 1. The top level is always full.
    double getLevelProgress() const;
};

}  // namespace game
