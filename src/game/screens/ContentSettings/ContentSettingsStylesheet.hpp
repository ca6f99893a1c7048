/*
 * Holds the images, text and button styles of the settings, shared by the settings popup and the
 * Facebook button. The icons and buttons are cut from one sheet, which has to be defined before
 * them because they are initialised from it.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentSettingsStylesheet {

inline const SpriteSheet sheet = sheetIn(settingsContentResourcesFolder, "ContentSettings");

inline const ImageStyle musicIcon = sheet.frame("icon_music");
inline const ImageStyle sfxIcon = sheet.frame("icon_sound");
inline const ImageStyle alertIcon = sheet.frame("icon_notification");

inline const TextStyle Facebook{kLightFont, 15, Colors::White};

// Serves "Restore Purchases" as well as "Login" and "Logout", so a change here shows on all three.
inline const ButtonStyle Long{.sheet = sheet,
                              .defaultImage = "bt_long_notpressed",
                              .overImage = "bt_long_pressed",
                              .font = kFont,
                              .fontSize = 17,
                              .labelColor = Colors::White,
                              .labelScale = {1, 0.92},
                              .labelYOffset = -1};

/// While it is held, a checkbox shows what it is about to become.
inline ButtonStyle checkbox(const char* resting, const char* held) {
    return {.sheet = sheet,
            .defaultImage = resting,
            .overImage = held,
            .font = kFont,
            .fontSize = 23,
            .labelColor = Colors::White,
            .labelXOffset = -60};
}

// The two styles swap the same pair of images: a checked box rests on the pressed image and shows
// the other one while held.
inline const ButtonStyle CheckboxOn = checkbox("bt_checkbox_pressed", "bt_checkbox_notpressed");
inline const ButtonStyle CheckboxOff = checkbox("bt_checkbox_notpressed", "bt_checkbox_pressed");

}  // namespace game::ContentSettingsStylesheet
