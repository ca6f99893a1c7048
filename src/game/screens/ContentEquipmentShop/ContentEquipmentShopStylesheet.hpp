/*
 * Holds the sprite sheet and the styles for the gadget shop and its cells. The sheet must stay
 * above everything that takes frames from it, since these variables are initialised in order of
 * definition.
 */
#pragma once

#include <map>

#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentEquipmentShopStylesheet {

inline const SpriteSheet sheet =
    sheetIn(equipmentShopContentResourcesFolder, "ContentEquipmentShop");

inline const TextStyle DescriptionTitle{kFont, 14, Colors::White};
inline const TextStyle Description{kLightFont, 10, Colors::White};
inline const TextStyle EquipmentsHolder{kFont, 12, Colors::White};
inline const TextStyle EquipmentName{kFont, 10, Colors::LightGrey};
inline const TextStyle EquipmentDescription{kLightFont, 8, Colors::White};

inline const HolderStyle Equipments{sheet.frame("holder_bg_shop"), EquipmentsHolder, 5, -45};

// The label is moved 18 to the left to make room for the check mark. `GadgetCell` shifts the whole
// button right by `kBoughtX` to make up for the uneven look, so adjust the two together.
inline const ButtonStyle Bought{.sheet = sheet,
                                .defaultImage = "icon_check",
                                .overImage = "icon_check",
                                .font = kFont,
                                .fontSize = 14,
                                .labelColor = Colors::White,
                                .labelXOffset = -18};

// The label is raised by 5 because the padlock is drawn over the lower part of the button and
// would otherwise cover more of the level.
inline const ButtonStyle Locked{.sheet = sheet,
                                .defaultImage = "btn_shop_locked_notpressed",
                                .overImage = "btn_shop_locked_pressed",
                                .font = kFont,
                                .fontSize = 12,
                                .labelColor = Colors::White,
                                .labelYOffset = -5};

// The label is not fixed text: the offer clock replaces it while the screen is open, so the style
// has to suit every text the clock hands over.
inline const ButtonStyle offerButton{.sheet = sheet,
                                     .defaultImage = "icon_offer_notpressed",
                                     .overImage = "icon_offer_pressed",
                                     .font = kFont,
                                     .fontSize = 12,
                                     .labelColor = Colors::White,
                                     .labelScale = {1, 0.91},
                                     .labelYOffset = -2};

// Chain and padlock are separate images so that a tap on a locked gadget can move the padlock
// alone while the chain hangs still.
inline const ImageStyle chains = sheet.frame("btn_center_locked_chain");
inline const ImageStyle lock = sheet.frame("icon_shop_locked");

/// By a gadget's `descriptionIcon`.
inline const std::map<std::string, ImageStyle> descriptionIcons{
    {"cardioAndCoins", sheet.frame("icon_powergifts_options")},
    {"muscleAndCoins", sheet.frame("icon_powergifts_muscle")},
    {"fatAndCoins", sheet.frame("icon_powergifts_fatloss")}};

}  // namespace game::ContentEquipmentShopStylesheet
