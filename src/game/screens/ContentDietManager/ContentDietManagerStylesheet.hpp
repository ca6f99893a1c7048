/*
 * Holds the sprite sheet and the text, icon and button styles that the diet grid and the shakes
 * panel draw with. The sheet is defined first because the styles below take it or its frames while
 * they are being initialised, and inline variables in one file are initialised in order of
 * definition.
 */
#pragma once

#include "game/model/Stats.hpp"
#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentDietManagerStylesheet {

inline const SpriteSheet sheet = sheetIn(dietManagerContentResourcesFolder, "ContentDietManager");

inline const TextStyle Title{kFont, 16, Colors::White};
inline const TextStyle Description{kLightFont, 11, Colors::White};
inline const TextStyle ShakesTitle{kFont, 12, Colors::White};
inline const TextStyle ShakesSubtitle{kLightFont, 10, Colors::White};
inline const TextStyle DietsTitle{kFont, 14, Colors::White};
inline const TextStyle DietsSubtitle{kLightFont, 10, Colors::White};
inline const TextStyle DietName{kFont, 10, Colors::White};
inline const TextStyle DietCardio{kFont, 10, Colors::Red};
inline const TextStyle DietMuscle{kFont, 10, Colors::Blue};
inline const TextStyle DietFat{kFont, 10, Colors::Yellow};

// Both tables are filled by position: cardio, muscle, fat. DietGrid reads them by `Stat`, so a
// swapped entry would put one stat's colour or icon beside another stat's number.
inline const PerStat<TextStyle> statTexts{DietCardio, DietMuscle, DietFat};
inline const PerStat<ImageStyle> statIcons{sheet.frame("icon_cardio"), sheet.frame("icon_muscle"),
                                           sheet.frame("icon_fat")};

/// A diet's button does not change under the finger, since a touch changes its state.
inline ButtonStyle dietButton(const char* frame) {
    return {sheet, frame, frame};
}

// One style for each look of a diet's button. As the finger changes nothing, the frame alone tells
// the player which state the button is in.
inline const ButtonStyle DietNotPressed = dietButton("btn_centerforeground_currentdiet_notpressed");
inline const ButtonStyle DietPressed = dietButton("btn_centerforeground_currentdiet_pressed");
inline const ButtonStyle DietLocked = dietButton("btn_center_locked");

inline const ButtonStyle BuyShake{.sheet = sheet,
                                  .defaultImage = "bt_buy_notpressed",
                                  .overImage = "bt_buy_pressed",
                                  .font = kFont,
                                  .fontSize = 14,
                                  .labelColor = Colors::White,
                                  .labelXOffset = 5,
                                  .labelYOffset = -2};

// Shown in place of the buy button once the day's shake is used. Both images are the same frame
// and ShakesInfo gives this state no handler, so a touch has no visible answer.
inline const ButtonStyle BoughtShake{.sheet = sheet,
                                     .defaultImage = "icon_check",
                                     .overImage = "icon_check",
                                     .font = kFont,
                                     .fontSize = 14,
                                     .labelColor = Colors::White,
                                     .labelXOffset = -5};

}  // namespace game::ContentDietManagerStylesheet
