/*
 * Holds compile-time strings in two notations: dotted module paths for code and sheet data, and
 * slashed folder paths for files. A constant that ends in a dot or a slash is a prefix, to be
 * completed by joining a name to it, while one whose name ends in SprigFile gives a whole module
 * path. The same folder can therefore appear in several constants, and those have to change
 * together. The assertions at the end compare screen paths with their prefixes, so a mismatch in
 * one of those pairs stops the build.
 */
#pragma once

#include <string_view>

/// Where the game's screens are registered with the resolver, and where its resources lie. A
/// folder holds both the pictures and the data of its sheets.
namespace game {

// Where each screen's modules lie
inline constexpr char screensPath[] = "Screens.";
// This prefix and the next stand outside "Screens.", so nothing joined to them can fall among the
// screen modules.
inline constexpr char configsPath[] = "Configs.";
inline constexpr char casePath[] = "Case.";
// Each folder prefix keeps its closing dot, which lets a module name be appended directly:
// "Screens.ContentBackground." and "ContentBackground" give the path in
// backgroundContentSprigFile. The arrays are plain characters, so one side of a + has to be a
// std::string or similar.
inline constexpr char backgroundContentPath[] = "Screens.ContentBackground.";
inline constexpr char homeContentPath[] = "Screens.ContentHome.";
inline constexpr char clientManagerContentPath[] = "Screens.ContentClientManager.";
inline constexpr char dietManagerContentPath[] = "Screens.ContentDietManager.";
inline constexpr char briefingContentPath[] = "Screens.ContentBriefing.";
inline constexpr char beforeAndAfterContentPath[] = "Screens.ContentBeforeAndAfter.";
inline constexpr char caseHistoryContentPath[] = "Screens.ContentCaseHistory.";
inline constexpr char levelUpPopupContentPath[] = "Screens.ContentLevelUpPopup.";
inline constexpr char medalsContentPath[] = "Screens.ContentMedals.";
inline constexpr char newMedalPopupContentPath[] = "Screens.ContentNewMedalPopup.";
inline constexpr char settingsContentPath[] = "Screens.ContentSettings.";
inline constexpr char fadeContentPath[] = "Screens.ContentFade.";
inline constexpr char equipmentShopContentPath[] = "Screens.ContentEquipmentShop.";
inline constexpr char energyShopContentPath[] = "Screens.ContentEnergyShop.";
inline constexpr char softCurrencyShopContentPath[] = "Screens.ContentSoftCurrencyShop.";
// Two popups share this folder, so neither of their paths ends in the plain folder name.
inline constexpr char bundlesContentPath[] = "Screens.ContentBundles.";
inline constexpr char minigameLauncherContentPath[] = "Screens.ContentMinigameLauncher.";
inline constexpr char tutorialContentPath[] = "Screens.ContentTutorial.";
inline constexpr char minigameOverContentPath[] = "Screens.ContentMinigameOver.";
inline constexpr char minigameRunContentPath[] = "Screens.ContentMinigameRun.";
inline constexpr char minigamePedalContentPath[] = "Screens.ContentMinigamePedal.";
inline constexpr char minigameDumbbellsContentPath[] = "Screens.ContentMinigameDumbbells.";
inline constexpr char minigameTiresContentPath[] = "Screens.ContentMinigameTires.";
inline constexpr char minigameRopeContentPath[] = "Screens.ContentMinigameRope.";
inline constexpr char minigameWeightContentPath[] = "Screens.ContentMinigameWeight.";
inline constexpr char minigameAerobicsContentPath[] = "Screens.ContentMinigameAerobics.";
// This name and the next begin with a capital M, unlike their neighbours, and C++ tells the two
// spellings apart. Here the name is plural while the folder in the string is the singular
// "ContentMinigameBarbell"; the string is what has to match the registered module.
inline constexpr char MinigameBarbellsContentPath[] = "Screens.ContentMinigameBarbell.";
inline constexpr char MinigameHulaHoopContentPath[] = "Screens.ContentMinigameHulaHoop.";

// Screens and popups
inline constexpr char backgroundContentSprigFile[] = "Screens.ContentBackground.ContentBackground";
// The usual pattern repeats the folder name as the module name: "Screens.", "ContentHome.", then
// "ContentHome". There is no closing dot, because the value is a complete path and nothing is to
// follow it.
inline constexpr char homeContentSprigFile[] = "Screens.ContentHome.ContentHome";
inline constexpr char clientManagerContentSprigFile[] =
    "Screens.ContentClientManager.ContentClientManager";
inline constexpr char briefingContentSprigFile[] = "Screens.ContentBriefing.ContentBriefing";
// The module sits beside ContentClientManager, so moving the client manager's folder moves this
// path too, and the diet manager's folder has no bearing on it. An assertion below holds it to
// clientManagerContentPath.
inline constexpr char dietBriefingContentSprigFile[] =
    "Screens.ContentClientManager.ContentDietBriefing";
inline constexpr char dietManagerContentSprigFile[] =
    "Screens.ContentDietManager.ContentDietManager";
inline constexpr char beforeAndAfterContentSprigFile[] =
    "Screens.ContentBeforeAndAfter.ContentBeforeAndAfter";
inline constexpr char caseHistoryContentSprigFile[] =
    "Screens.ContentCaseHistory.ContentCaseHistory";
// ContentCaseFail and, further down, ContentCaseSuccess each hold a screen and its popup but have
// no prefix constant above. No assertion covers these four paths, so a renamed folder has to be
// changed by hand in both strings of its pair.
inline constexpr char caseFailContentSprigFile[] = "Screens.ContentCaseFail.ContentCaseFail";
inline constexpr char caseFailPopupContentSprigFile[] =
    "Screens.ContentCaseFail.ContentCaseFailPopup";
inline constexpr char caseSuccessContentSprigFile[] =
    "Screens.ContentCaseSuccess.ContentCaseSuccess";
inline constexpr char caseSuccessPopupContentSprigFile[] =
    "Screens.ContentCaseSuccess.ContentCaseSuccessPopup";
inline constexpr char levelUpPopupContentSprigFile[] =
    "Screens.ContentLevelUpPopup.ContentLevelUpPopup";
inline constexpr char medalsContentSprigFile[] = "Screens.ContentMedals.ContentMedals";
inline constexpr char newMedalPopupContentSprigFile[] =
    "Screens.ContentNewMedalPopup.ContentNewMedalPopup";
inline constexpr char settingsContentSprigFile[] = "Screens.ContentSettings.ContentSettings";
inline constexpr char fadeContentSprigFile[] = "Screens.ContentFade.ContentFade";
// Three fade modules live in one folder and differ only after the last dot: ContentFade,
// ContentFadeFromBlack and ContentFadeToBlack. A lookup has to compare the whole string, since the
// first path is also the beginning of the other two.
inline constexpr char fadeFromBlackContentSprigFile[] = "Screens.ContentFade.ContentFadeFromBlack";
inline constexpr char fadeToBlackContentSprigFile[] = "Screens.ContentFade.ContentFadeToBlack";

// Shops
inline constexpr char equipmentShopContentSprigFile[] =
    "Screens.ContentEquipmentShop.ContentEquipmentShop";
inline constexpr char energyShopContentSprigFile[] = "Screens.ContentEnergyShop.ContentEnergyShop";
inline constexpr char softCurrencyShopContentSprigFile[] =
    "Screens.ContentSoftCurrencyShop.ContentSoftCurrencyShop";
inline constexpr char purchasePopupContentSprigFile[] =
    "Screens.ContentPurchasePopup.ContentPurchasePopup";
inline constexpr char bundlesPopupContentSprigFile[] = "Screens.ContentBundles.ContentBundlesPopup";
inline constexpr char bundlesMiniPopupContentSprigFile[] =
    "Screens.ContentBundles.ContentBundlesMiniPopup";

// Workouts
inline constexpr char minigameLauncherContentSprigFile[] =
    "Screens.ContentMinigameLauncher.ContentMinigameLauncher";
// This path, the minigame repeat path and the purchase popup path have no prefix constant either,
// so in this header their folders are named only inside these strings.
inline constexpr char favoriteMinigameContentSprigFile[] =
    "Screens.ContentFavoriteMinigame.ContentFavoriteMinigame";
inline constexpr char minigameRepeatContentSprigFile[] =
    "Screens.ContentMinigameRepeat.ContentMinigameRepeat";
inline constexpr char tutorialContentSprigFile[] = "Screens.ContentTutorial.ContentTutorial";
inline constexpr char minigameOverContentSprigFile[] =
    "Screens.ContentMinigameOver.ContentMinigameOver";
inline constexpr char minigameRunContentSprigFile[] =
    "Screens.ContentMinigameRun.ContentMinigameRun";
inline constexpr char minigamePedalContentSprigFile[] =
    "Screens.ContentMinigamePedal.ContentMinigamePedal";
inline constexpr char minigameDumbbellsContentSprigFile[] =
    "Screens.ContentMinigameDumbbells.ContentMinigameDumbbells";
inline constexpr char minigameTiresContentSprigFile[] =
    "Screens.ContentMinigameTires.ContentMinigameTires";
inline constexpr char minigameRopeContentSprigFile[] =
    "Screens.ContentMinigameRope.ContentMinigameRope";
inline constexpr char minigameWeightContentSprigFile[] =
    "Screens.ContentMinigameWeight.ContentMinigameWeight";
inline constexpr char minigameAerobicsContentSprigFile[] =
    "Screens.ContentMinigameAerobics.ContentMinigameAerobics";
inline constexpr char MinigameBarbellsContentSprigFile[] =
    "Screens.ContentMinigameBarbell.ContentMinigameBarbell";
inline constexpr char MinigameHulaHoopContentSprigFile[] =
    "Screens.ContentMinigameHulaHoop.ContentMinigameHulaHoop";

// Resource folders
inline constexpr char resourcesFolder[] = "assets/";
// Folders use slashes and end in one, so a file name is joined without a separator: pathOf in
// QVAudioConfig.cpp turns "snd_rope_jump.ogg" into "assets/Sounds/snd_rope_jump.ogg". Without the
// last slash the result would be "assets/Soundssnd_rope_jump.ogg".
inline constexpr char soundsResourcesFolder[] = "assets/Sounds/";
inline constexpr char generalResourcesFolder[] = "assets/General/";
inline constexpr char minigameGeneralResourcesFolder[] = "assets/MinigameGeneral/";
inline constexpr char storiesResourcesFolder[] = "assets/Stories/";
// Like the sounds folder, this one has no dotted twin in the list of module paths below.
inline constexpr char medalsResourcesFolder[] = "assets/Medals/";
// The folder itself carries the "Content" of the screen folder, though the constant's name leaves
// it out; the dotted twin bundlesResourcesPath does the same.
inline constexpr char bundlesResourcesFolder[] = "assets/ContentBundles/";
inline constexpr char beforeAndAfterContentResourcesFolder[] = "assets/ContentBeforeAndAfter/";
inline constexpr char caseHistoryContentResourcesFolder[] = "assets/ContentCaseHistory/";
inline constexpr char clientManagerContentResourcesFolder[] = "assets/ContentClientManager/";
inline constexpr char dietManagerContentResourcesFolder[] = "assets/ContentDietManager/";
inline constexpr char equipmentShopContentResourcesFolder[] = "assets/ContentEquipmentShop/";
inline constexpr char homeContentResourcesFolder[] = "assets/ContentHome/";
inline constexpr char levelUpPopupContentResourcesFolder[] = "assets/ContentLevelUpPopup/";
// Among the minigames, aerobics, dumbbells, pedal, run and tires have resource folders of their
// own here; rope, weight, barbells and hula hoop have no such constant.
inline constexpr char minigameAerobicsContentResourcesFolder[] = "assets/ContentMinigameAerobics/";
inline constexpr char minigameDumbbellsContentResourcesFolder[] =
    "assets/ContentMinigameDumbbells/";
inline constexpr char minigamePedalContentResourcesFolder[] = "assets/ContentMinigamePedal/";
inline constexpr char minigameRunContentResourcesFolder[] = "assets/ContentMinigameRun/";
inline constexpr char minigameTiresContentResourcesFolder[] = "assets/ContentMinigameTires/";
inline constexpr char settingsContentResourcesFolder[] = "assets/ContentSettings/";
inline constexpr char softCurrencyShopContentResourcesFolder[] = "assets/ContentSoftCurrencyShop/";
inline constexpr char tutorialContentResourcesFolder[] = "assets/ContentTutorial/";

// The module paths of the sheet data of the resource folders
inline constexpr char resourcesPath[] = "assets.";
// Each of these is a folder constant from above with dots for slashes, so "assets/General/"
// becomes "assets.General.". No assertion compares the two spellings, which means that a renamed
// folder needs both lines edited, or its pictures and its sheet data will be sought in different
// places.
inline constexpr char generalResourcesPath[] = "assets.General.";
inline constexpr char minigameGeneralResourcesPath[] = "assets.MinigameGeneral.";
inline constexpr char storiesResourcesPath[] = "assets.Stories.";
inline constexpr char bundlesResourcesPath[] = "assets.ContentBundles.";
inline constexpr char beforeAndAfterContentResourcesPath[] = "assets.ContentBeforeAndAfter.";
inline constexpr char caseHistoryContentResourcesPath[] = "assets.ContentCaseHistory.";
inline constexpr char clientManagerContentResourcesPath[] = "assets.ContentClientManager.";
inline constexpr char dietManagerContentResourcesPath[] = "assets.ContentDietManager.";
inline constexpr char equipmentShopContentResourcesPath[] = "assets.ContentEquipmentShop.";
inline constexpr char homeContentResourcesPath[] = "assets.ContentHome.";
inline constexpr char levelUpPopupContentResourcesPath[] = "assets.ContentLevelUpPopup.";
inline constexpr char minigameAerobicsContentResourcesPath[] = "assets.ContentMinigameAerobics.";
inline constexpr char minigameDumbbellsContentResourcesPath[] = "assets.ContentMinigameDumbbells.";
inline constexpr char minigamePedalContentResourcesPath[] = "assets.ContentMinigamePedal.";
inline constexpr char minigameRunContentResourcesPath[] = "assets.ContentMinigameRun.";
inline constexpr char minigameTiresContentResourcesPath[] = "assets.ContentMinigameTires.";
inline constexpr char settingsContentResourcesPath[] = "assets.ContentSettings.";
inline constexpr char softCurrencyShopContentResourcesPath[] = "assets.ContentSoftCurrencyShop.";
inline constexpr char tutorialContentResourcesPath[] = "assets.ContentTutorial.";

// A screen's module path begins with the path of its folder.
static_assert(std::string_view(backgroundContentSprigFile).starts_with(backgroundContentPath));
// The check runs while compiling and costs nothing at run time, but it covers the prefix alone:
// "Screens.ContentHome.Other" would pass it as well. The closing dot of the prefix matters too,
// since without it a path such as "Screens.ContentHomeOther.Other" would also be accepted.
static_assert(std::string_view(homeContentSprigFile).starts_with(homeContentPath));
static_assert(
    std::string_view(clientManagerContentSprigFile).starts_with(clientManagerContentPath));
static_assert(std::string_view(dietManagerContentSprigFile).starts_with(dietManagerContentPath));
static_assert(std::string_view(briefingContentSprigFile).starts_with(briefingContentPath));
static_assert(
    std::string_view(beforeAndAfterContentSprigFile).starts_with(beforeAndAfterContentPath));
static_assert(std::string_view(caseHistoryContentSprigFile).starts_with(caseHistoryContentPath));
static_assert(std::string_view(levelUpPopupContentSprigFile).starts_with(levelUpPopupContentPath));
static_assert(std::string_view(medalsContentSprigFile).starts_with(medalsContentPath));
static_assert(
    std::string_view(newMedalPopupContentSprigFile).starts_with(newMedalPopupContentPath));
static_assert(std::string_view(settingsContentSprigFile).starts_with(settingsContentPath));
static_assert(std::string_view(fadeContentSprigFile).starts_with(fadeContentPath));
static_assert(
    std::string_view(equipmentShopContentSprigFile).starts_with(equipmentShopContentPath));
static_assert(std::string_view(energyShopContentSprigFile).starts_with(energyShopContentPath));
static_assert(
    std::string_view(softCurrencyShopContentSprigFile).starts_with(softCurrencyShopContentPath));
static_assert(
    std::string_view(minigameLauncherContentSprigFile).starts_with(minigameLauncherContentPath));
static_assert(std::string_view(tutorialContentSprigFile).starts_with(tutorialContentPath));
static_assert(std::string_view(minigameOverContentSprigFile).starts_with(minigameOverContentPath));
static_assert(std::string_view(minigameRunContentSprigFile).starts_with(minigameRunContentPath));
static_assert(
    std::string_view(minigamePedalContentSprigFile).starts_with(minigamePedalContentPath));
static_assert(
    std::string_view(minigameDumbbellsContentSprigFile).starts_with(minigameDumbbellsContentPath));
static_assert(
    std::string_view(minigameTiresContentSprigFile).starts_with(minigameTiresContentPath));
static_assert(std::string_view(minigameRopeContentSprigFile).starts_with(minigameRopeContentPath));
static_assert(
    std::string_view(minigameWeightContentSprigFile).starts_with(minigameWeightContentPath));
static_assert(
    std::string_view(minigameAerobicsContentSprigFile).starts_with(minigameAerobicsContentPath));
// Keeps the singular and plural spellings from drifting apart between the two strings: a path that
// began with "Screens.ContentMinigameBarbells." would not start with
// "Screens.ContentMinigameBarbell." and would fail here.
static_assert(
    std::string_view(MinigameBarbellsContentSprigFile).starts_with(MinigameBarbellsContentPath));
static_assert(
    std::string_view(MinigameHulaHoopContentSprigFile).starts_with(MinigameHulaHoopContentPath));
// From here on the module name differs from the folder name, so the prefix is that of the folder
// the module shares, not a constant named after the module.
static_assert(std::string_view(bundlesPopupContentSprigFile).starts_with(bundlesContentPath));
static_assert(std::string_view(fadeToBlackContentSprigFile).starts_with(fadeContentPath));
// Ties the diet briefing to the client manager's folder; moving the module elsewhere means
// choosing another prefix here.
static_assert(std::string_view(dietBriefingContentSprigFile).starts_with(clientManagerContentPath));

}  // namespace game
