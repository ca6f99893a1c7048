/*
 * Supplies the medal list's row background and text styles, and the sheet from which earned
 * emblems are taken by name.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentMedalsStylesheet {

inline const SpriteSheet sheet = sheetIn(medalsResourcesFolder, "Medals");

inline const ImageStyle section = sheet.frame("medal_section");

inline const TextStyle Award{kFont, 14, Colors::White};
inline const TextStyle QuestionMark{kFont, 36, Colors::White};

}  // namespace game::ContentMedalsStylesheet
