/*
 * Text styles and sheet frames for the before-and-after popup; the divider and the gadget slot are
 * both looked up by name in the one sheet defined here.
 */
#pragma once

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentBeforeAndAfterStylesheet {

/// It also holds each gadget's `beforeAndAfterIcon`.
inline const SpriteSheet sheet =
    sheetIn(beforeAndAfterContentResourcesFolder, "ContentBeforeAndAfter");

inline const TextStyle BeforeAndAfter{kFont, 17, Colors::White};
inline const TextStyle Message{kLightFont, 13, Colors::White};

inline const ImageStyle divider = sheet.frame("divider");
inline const ImageStyle gadgetSlot = sheet.frame("holder_bg_powergifts");

}  // namespace game::ContentBeforeAndAfterStylesheet
