/*
 * Holds the medal popup's text styles and the sheet from which a medal's image name picks its
 * picture.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentNewMedalPopupStylesheet {

inline const SpriteSheet sheet = sheetIn(medalsResourcesFolder, "Medals");

inline const TextStyle Title{kFont, 23, Colors::White};
inline const TextStyle Message{kFont, 18, Colors::White};
inline const TextStyle MedalName{kFont, 16, Colors::YellowCoins};

}  // namespace game::ContentNewMedalPopupStylesheet
