/*
 * Styles for the bundle popups: the sheet, the price fonts, the tag and the icon names, which the
 * popup turns into frames as it lays out its rows.
 */
#pragma once

#include <array>

#include "game/model/Stats.hpp"
#include "game/ui/GeneralStylesheet.hpp"

namespace game::ContentBundlesPopupStylesheet {

inline const SpriteSheet sheet = sheetIn(bundlesResourcesFolder, "ContentBundles");

inline const TextStyle discountAmount{kFont, 14, Colors::White};
// The style's colour is white here too; the red comes from the font.
inline const TextStyle discountAmountRed{kRedFont, 14, Colors::White};

inline const ImageStyle priceTag = sheet.frame("icon_pricetag_popup");

/// The frames of each type's three gadgets.
inline constexpr PerStat<std::array<const char*, 3>> icons{
    .cardio = {"icon_running glasses_popup", "icon_running sneakers_popup",
               "icon_running visor_popup"},
    .muscle = {"icon_belt_popup", "icon_wrist_popup", "icon_knee_popup"},
    .fat = {"icon_headband_popup", "icon_proequips_popup", "icon_shoes_popup"}};

}  // namespace game::ContentBundlesPopupStylesheet
