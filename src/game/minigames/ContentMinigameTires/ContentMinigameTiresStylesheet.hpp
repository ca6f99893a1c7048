/*
 * Sets out the tyre run's sprite sheet, its text styles and the look of its time display, which is
 * built from TimeHolder and so has to follow it.
 */
#pragma once

#include "game/minigames/frame/MinigameStylesheet.hpp"

namespace game::ContentMinigameTiresStylesheet {

inline const SpriteSheet sheet =
    sheetIn(minigameTiresContentResourcesFolder, "ContentMinigameTires");

inline const TextStyle TimeHolder{kFont, 23, Colors::White};
inline const TextStyle TimeIncrease{kFont, 30, Colors::White};
inline const TextStyle Tap{kFont, 27, Colors::White};
inline const HolderStyle Time{MinigameStylesheet::sheet.frame("timer_hud"), TimeHolder, 14, 0};

}  // namespace game::ContentMinigameTiresStylesheet
