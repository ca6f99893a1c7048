#pragma once

#include "game/screens/Routes.hpp"
#include "game/ui/Popup.hpp"

namespace game {

/// Shows the workout that the current client likes best.
class ContentFavoriteMinigame : public Popup {
public:
    ContentFavoriteMinigame(QVContentStack& stack, const FavoriteMinigameParams& params);
};

}  // namespace game
