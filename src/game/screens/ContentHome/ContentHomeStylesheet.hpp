/*
 * Defines the images, text styles and button looks from which the home screen and its client slots
 * are built. All pictures come from one sprite sheet, and a style holds frame names for the normal
 * and the pressed look.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentHomeStylesheet {

// This must stay the first definition, because the styles below read it while they are
// initialized.
inline const SpriteSheet sheet = sheetIn(homeContentResourcesFolder, "ContentHome");

inline const ImageStyle gameTitle = sheet.frame("game_title");
inline const ImageStyle buttonBackground = sheet.frame("btn_play_background");
inline const ImageStyle silhouette = sheet.frame("slot_character-empty");

inline const TextStyle ClientNameHolder{kLightFont, 18, Colors::White};
// Uses the text style above, which therefore has to be defined before it.
inline const HolderStyle ClientName{sheet.frame("client_name"), ClientNameHolder};

inline const ButtonStyle MoreGames{sheet, "bt_moregames_notpressed", "bt_moregames_pressed"};
inline const ButtonStyle Settings{sheet, "bt_options_notpressed", "bt_options_pressed"};
inline const ButtonStyle Facebook{sheet, "bt_like_notpressed", "bt_like_pressed"};
inline const ButtonStyle Stories{sheet, "bt_success_notpressed", "bt_success_pressed"};
// Both looks use the same image, so a press shows no change.
inline const ButtonStyle StoriesDisabled{sheet, "bt_success_disabled", "bt_success_disabled"};
inline const ButtonStyle Medals{sheet, "bt_medals_notpressed", "bt_medals_pressed"};

// The named fields must keep the order in which ButtonStyle declares them, or this will not
// compile. As y grows downwards, the negative offset lifts the label.
inline const ButtonStyle Play{.sheet = sheet,
                              .defaultImage = "bt_mainplay_notpressed",
                              .overImage = "bt_mainplay_pressed",
                              .font = kFont,
                              .fontSize = 26,
                              .labelColor = Colors::White,
                              .labelScale = {0.7, 0.62},
                              .labelYOffset = -5};

inline const ButtonStyle Buy{.sheet = sheet,
                             .defaultImage = "bt_buy_notpressed",
                             .overImage = "bt_buy_pressed",
                             .font = kLightFont,
                             .fontSize = 20,
                             .labelColor = Colors::Black,
                             .labelScale = {0.7, 0.62},
                             .labelXOffset = 10,
                             .labelYOffset = -2};

}  // namespace game::ContentHomeStylesheet
