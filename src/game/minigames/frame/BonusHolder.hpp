#pragma once

#include "engine/display/Group.hpp"
#include "game/config/Prelude.hpp"
#include "game/model/MinigameData.hpp"

namespace game {

class Case;

/// The plate in a workout's top right corner: the bonus of the client's gadgets, and the three that
/// could give one. Those that the client lacks are black.
class BonusHolder : public Group {
public:
    BonusHolder(const Case& client, const MinigameInfo& minigame);

    /// In percent.
    int totalBonus() const { return totalBonus_; }

private:
    int totalBonus_ = 0;
};

}  // namespace game
