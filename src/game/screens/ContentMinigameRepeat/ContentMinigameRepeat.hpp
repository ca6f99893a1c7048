#pragma once

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Tells the player to pick another workout than the last one.
class ContentMinigameRepeat : public Popup {
public:
    ContentMinigameRepeat(QVContentStack& stack, const MinigameRepeatParams& params);
};

}  // namespace game
