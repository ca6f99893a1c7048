/*
 * Gathers the fonts, sheets, text styles, holders, button looks and icons from which the screens
 * take their appearance. The constants are inline, so all files that include them share one object
 * of each. Their order matters: the sheets come first because holders, buttons and images are
 * built from them, and the text styles come before the holders that refer to them. Code in the
 * game namespace reaches everything through the short alias general.
 */
#pragma once

#include <string>

#include "game/config/Constants.hpp"
#include "game/ui/Colors.hpp"
#include "qvlibrary/style/Background.hpp"
#include "qvlibrary/style/Box.hpp"
#include "qvlibrary/style/Holder.hpp"
#include "qvlibrary/style/TextStyle.hpp"
#include "qvlibrary/widgets/buttons/ButtonStyle.hpp"

namespace game {

inline constexpr char kFont[] = "trimtide";
inline constexpr char kLightFont[] = "trimtideLight";
inline constexpr char kRedFont[] = "trimtideRed";

/// The sheet of that name in a resource folder.
inline SpriteSheet sheetIn(const std::string& folder, const std::string& name) {
    // The parts are joined as they stand, so the folder has to end with its separator: "img/" and
    // "General" give "img/General-sheet.png".
    return SpriteSheet(folder + name + "-sheet.png");
}

/// The look that every screen shares: `newButton({.style = general::button::Close})`.
namespace GeneralStylesheet {

// Has to stay above the styles below, whose initialisers already call frame on it.
inline const SpriteSheet sheet = sheetIn(generalResourcesFolder, "General");
// Supplies the border pieces that box::Default puts together.
inline const SpriteSheet tilesSheet = sheetIn(generalResourcesFolder, "Tiles");

namespace background {
/// Dims the whole visible screen.
BackgroundStyle DarkOverlay();
}  // namespace background

namespace box {
/// The frame of every popup.
BoxStyle Default();
}  // namespace box

namespace text {
// The three values are the font, the size and the colour.
inline const TextStyle BoxHolder{kFont, 20, Colors::White};
// The only style here in the light font.
inline const TextStyle Default{kLightFont, 18, Colors::White};
inline const TextStyle StatHolder{kFont, 19, Colors::White};
inline const TextStyle CoinValueHolder{kFont, 19, Colors::YellowCoins};
// Has the same name as the class game::ExperienceBar, so code outside this namespace has to
// qualify it, as in general::text::ExperienceBar.
inline const TextStyle ExperienceBar{kFont, 16, Colors::White};
inline const TextStyle ShopTitle{kFont, 19, Colors::White};
}  // namespace text

namespace holder {
// Popup::addTitle puts its title on this plate.
inline const HolderStyle Box{sheet.frame("header_bg"), text::BoxHolder, 0, 3};
inline const HolderStyle Stat{sheet.frame("holder_stats"), text::StatHolder, 16, 0};
// The same plate as Stat; only the text style differs, and with it the colour.
inline const HolderStyle CoinValue{sheet.frame("holder_stats"), text::CoinValueHolder, 16, 0};
}  // namespace holder

namespace button {
// This and the next four give just the sheet and two frames, at rest and pressed, and leave all
// label settings at their defaults.
inline const ButtonStyle Back{sheet, "bt_back_notpressed", "bt_back_pressed"};
inline const ButtonStyle Close{sheet, "bt_close_notpressed", "bt_close_pressed"};
inline const ButtonStyle RemoveAds{sheet, "bt_removeads_notpressed", "bt_removeads_pressed"};
inline const ButtonStyle Share{sheet, "bt_share_notpressed", "bt_share_pressed"};
inline const ButtonStyle Next{sheet, "bt_next_notpressed", "bt_next_pressed"};

// The designated fields have to keep the order in which ButtonStyle declares them. One that is
// left out keeps its default, as labelScale does in No.
inline const ButtonStyle Yes{.sheet = sheet,
                             .defaultImage = "bt_yes_notpressed",
                             .overImage = "bt_yes_pressed",
                             .font = kFont,
                             .fontSize = 9,
                             .labelColor = Colors::White,
                             .labelScale = {0.95, 0.89},
                             .labelYOffset = -2};

inline const ButtonStyle No{.sheet = sheet,
                            .defaultImage = "bt_no_notpressed",
                            .overImage = "bt_no_pressed",
                            .font = kFont,
                            .fontSize = 20,
                            .labelColor = Colors::White,
                            .labelYOffset = -4};

// Offsets follow the display's axes, with y growing downward: -5 and -2 move the label left and
// up.
inline const ButtonStyle SoftCurrency{.sheet = sheet,
                                      .defaultImage = "bt_getmorecoins_notpressed",
                                      .overImage = "bt_getmorecoins_pressed",
                                      .font = kFont,
                                      .fontSize = 16,
                                      .labelColor = Colors::YellowCoins,
                                      .labelScale = {0.95, 0.89},
                                      .labelXOffset = -5,
                                      .labelYOffset = -2};

// Goes together with EnergyBar::kButtonOffset: a button of this style placed 33 right of the bar
// has its label at 33 - 30 = 3, which is on the bar. Changing one offset alone would pull the
// label away.
inline const ButtonStyle EnergyCurrency{.sheet = sheet,
                                        .defaultImage = "bt_getmoreenergy_notpressed",
                                        .overImage = "bt_getmoreenergy_pressed",
                                        .font = kFont,
                                        .fontSize = 17,
                                        .labelColor = Colors::BlueEnergy,
                                        .labelXOffset = -30,
                                        .labelYOffset = -1};

// The label keeps its full width and is flattened to 0.7 of its height.
inline const ButtonStyle BuyIAP{.sheet = sheet,
                                .defaultImage = "icon_buy_notpressed",
                                .overImage = "icon_buy_pressed",
                                .font = kFont,
                                .fontSize = 14,
                                .labelColor = Colors::White,
                                .labelScale = {1, 0.7},
                                .labelYOffset = -2};

// Less flattened than BuyIAP at the same font size, with the label moved 6 to the right.
inline const ButtonStyle BuyWithCredits{.sheet = sheet,
                                        .defaultImage = "bt_buy_notpressed",
                                        .overImage = "bt_buy_pressed",
                                        .font = kFont,
                                        .fontSize = 14,
                                        .labelColor = Colors::White,
                                        .labelScale = {1, 0.91},
                                        .labelXOffset = 6,
                                        .labelYOffset = -2};

// The frame names have to match the sheet exactly, and here they begin with btn_, not bt_. This is
// also the one style here that moves its label down instead of up.
inline const ButtonStyle WatchIncentivisedAdd{.sheet = sheet,
                                              .defaultImage = "btn_free_notpressed",
                                              .overImage = "btn_free_pressed",
                                              .font = kFont,
                                              .fontSize = 18,
                                              .labelColor = Colors::White,
                                              .labelScale = {1, 0.91},
                                              .labelXOffset = -6,
                                              .labelYOffset = 3};
}  // namespace button

namespace image {
// Each icon is one frame, looked up once during static initialisation and shared by all who use
// it.
inline const ImageStyle starIcon = sheet.frame("icon_star");
inline const ImageStyle saleIcon = sheet.frame("icon_sale");
// EnergyBar lays this over the left end of its gauge.
inline const ImageStyle energyIcon = sheet.frame("icon_energy");
inline const ImageStyle coinIcon = sheet.frame("icon_coin");
inline const ImageStyle coinHolder = sheet.frame("coinHolder");
inline const ImageStyle holderSection = sheet.frame("section");
// The coloured headers differ only in their frame, and each can serve as the image of
// Popup::addHeader.
inline const ImageStyle headerBlue = sheet.frame("header_blue");
inline const ImageStyle headerOrange = sheet.frame("header_orange");
inline const ImageStyle headerPurple = sheet.frame("header_purple");
inline const ImageStyle headerYellow = sheet.frame("header_yellow");
inline const ImageStyle headerGreen = sheet.frame("header_green");
}  // namespace image

}  // namespace GeneralStylesheet

namespace general = GeneralStylesheet;

}  // namespace game
