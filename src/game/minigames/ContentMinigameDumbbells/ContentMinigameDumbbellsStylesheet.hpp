/*
 * Holds the dumbbell workout's sprite sheet and the two button styles that use it; the sheet must
 * stay defined above the styles, whose initializers read it.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentMinigameDumbbellsStylesheet {

inline const SpriteSheet sheet =
    sheetIn(minigameDumbbellsContentResourcesFolder, "ContentMinigameDumbbells");

inline const ButtonStyle LiftLeft{sheet, "bt_dumbbellleft_notpressed", "bt_dumbbellleft_pressed"};

/// The barbell's two buttons wear it too.
inline const ButtonStyle LiftRight{sheet, "bt_dumbbellright_notpressed",
                                   "bt_dumbbellright_pressed"};

}  // namespace game::ContentMinigameDumbbellsStylesheet
