#pragma once

#include "game/ui/GeneralStylesheet.hpp"

/// The look that all workouts share.
namespace game::MinigameStylesheet {

inline const SpriteSheet sheet = sheetIn(minigameGeneralResourcesFolder, "MinigameGeneral");

/// Besides the treadmill it holds the tap hint and the tilt meter.
inline const SpriteSheet runSheet =
    sheetIn(minigameRunContentResourcesFolder, "ContentMinigameRun");

inline const TextStyle HolderBonus{kFont, 15, Colors::LightGreen};
inline const HolderStyle EquipmentsBonus{sheet.frame("holder_powergifts"), HolderBonus, -80, 3};
inline const ButtonStyle Tutorial{sheet, "bt_tutorial_notpressed", "bt_tutorial_pressed"};

}  // namespace game::MinigameStylesheet
