#pragma once

#include <map>

#include "game/model/Unlocks.hpp"
#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentLevelUpPopupStylesheet {

/// It also holds the gadgets and diets that a level unlocks, under the names that their tables
/// give.
inline const SpriteSheet sheet = sheetIn(levelUpPopupContentResourcesFolder, "ContentLevelUpPopup");

inline const TextStyle Level{kFont, 40, Colors::White};
inline const TextStyle Description{kFont, 14, Colors::White};

inline const ImageStyle levelStar = sheet.frame("level_star");

/// The first three workouts are open from the start.
inline const std::map<Workout, ImageStyle> workoutIcons{
    {Workout::pedal, sheet.frame("bikeIcon")},
    {Workout::dumbbells, sheet.frame("dumbbellsIcon")},
    {Workout::tires, sheet.frame("tiresIcon")},
    {Workout::aerobics, sheet.frame("aerobicsIcon")},
    {Workout::barbell, sheet.frame("barbellIcon")},
    {Workout::hulaHoop, sheet.frame("hoolahoopIcon")},
};

}  // namespace game::ContentLevelUpPopupStylesheet
