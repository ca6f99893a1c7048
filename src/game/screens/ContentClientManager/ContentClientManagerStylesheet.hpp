/*
 * Gathers the styles of the client screen as inline constants, one object each for all the sources
 * that include them. Nearly all the pictures come from `sheet`, which is declared first because
 * the button and image styles read it while they are initialised. The text styles need only fonts
 * and colours.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

/// The look of the client screen, its information panel, and the popups that list the workouts.
namespace game::ContentClientManagerStylesheet {

// Must stay above the styles that use it: constants here are initialised in the order in which
// they are declared.
inline const SpriteSheet sheet =
    sheetIn(clientManagerContentResourcesFolder, "ContentClientManager");

namespace background {
using general::background::DarkOverlay;
}  // namespace background

namespace button {
using general::button::EnergyCurrency;

/// A large button with its name beneath it.
inline ButtonStyle action(const std::string& frames, double fontSize) {
    // The two frames share a stem: "bt_diets" gives "bt_diets_notpressed" and "bt_diets_pressed".
    // The offset of 53 moves the label down from the middle of the picture.
    return {.sheet = sheet,
            .defaultImage = frames + "_notpressed",
            .overImage = frames + "_pressed",
            .font = kFont,
            .fontSize = fontSize,
            .labelColor = Colors::White,
            .labelYOffset = 53};
}

/// A button's twin, which shows the pressed frame in both looks.
inline ButtonStyle pressed(ButtonStyle style) {
    // The style comes in by value, so the constant it was copied from keeps its own resting frame.
    // From `MinigameRun` the result shows "bt_running_pressed" in both looks.
    style.defaultImage = style.overImage;
    return style;
}

inline const ButtonStyle Diet = action("bt_diets", 22);
inline const ButtonStyle Minigames = action("bt_exercises", 22);
inline const ButtonStyle Shop = action("bt_shop", 18);
// The label scale keeps the width and takes the height to 91 percent, so a font size of 15 stands
// about 13.7 high.
inline const ButtonStyle ClientInfo{.sheet = sheet,
                                    .defaultImage = "bt_clientinfo_notpressed",
                                    .overImage = "bt_clientinfo_pressed",
                                    .font = kFont,
                                    .fontSize = 15,
                                    .labelColor = Colors::White,
                                    .labelScale = {1, 0.91},
                                    .labelXOffset = 5};

// The workout buttons give the sheet, the resting frame and the pressed frame in that order, and
// have no label style. They spell out both names because their frames do not all follow the
// pattern that `action` builds.
inline const ButtonStyle MinigameRun{sheet, "bt_running_notpressed", "bt_running_pressed"};
inline const ButtonStyle MinigameWeight{sheet, "bt_weight_notpressed", "bt_weight_pressed"};
inline const ButtonStyle MinigameRope{sheet, "bt_rope_notpressed", "bt_rope_pressed"};
inline const ButtonStyle MinigamePedal{sheet, "bt_bike_notpressed", "bt_bike_pressed"};
inline const ButtonStyle MinigameDumbbells{sheet, "bt_dumbbells_notpressed", "bt_dumbells_pressed"};
inline const ButtonStyle MinigameTires{sheet, "bt_tires_notpressed", "bt_tires_pressed"};
inline const ButtonStyle MinigameAerobics{sheet, "btn_minigames_aerobycs_notpressed",
                                          "btn_minigames_aerobycs_pressed"};
inline const ButtonStyle MinigameBarbells{sheet, "btn_minigames_barbell_notpressed",
                                          "btn_minigames_barbell_pressed"};
inline const ButtonStyle MinigameHulaHoop{sheet, "btn_minigames_hulahoop_notpressed",
                                          "btn_minigames_hulahoop_pressed"};
// Both looks use the same frame, so a locked workout shows no reaction to a press.
inline const ButtonStyle MinigameLocked{sheet, "btn_minigames_backgroundlocked",
                                        "btn_minigames_backgroundlocked"};
}  // namespace button

namespace text {
inline const TextStyle EnergyTimer{kLightFont, 14, Colors::White};
inline const TextStyle ClientInfo{kLightFont, 10, Colors::Black};
inline const TextStyle Goal{kLightFont, 10, Colors::LightGreen};
inline const TextStyle GoalValue{kFont, 14, Colors::DarkGreen};
// The three current values differ only in colour. The panel's table of looks points to these
// objects, so they must remain named constants.
inline const TextStyle CardioCurrentValue{kFont, 14, Colors::Red};
inline const TextStyle MuscleCurrentValue{kFont, 14, Colors::Blue};
inline const TextStyle FatCurrentValue{kFont, 14, Colors::Yellow};
// The number and its unit are two texts, set 10 units apart by the panel, which is why their sizes
// can differ.
inline const TextStyle DeadlineNumber{kLightFont, 16, Colors::Black};
inline const TextStyle DeadlineText{kLightFont, 7, Colors::Black};
}  // namespace text

namespace image {
// The frames are looked up once, during initialisation, and not each time a picture is made.
inline const ImageStyle timeHolder = sheet.frame("box_timeenergy");
inline const ImageStyle chain = sheet.frame("btn_minigames_background");
inline const ImageStyle padlock = sheet.frame("btn_minigames_iconlocked");
inline const ImageStyle favoriteIcon = sheet.frame("icon_minigames_favorite");
}  // namespace image

}  // namespace game::ContentClientManagerStylesheet
