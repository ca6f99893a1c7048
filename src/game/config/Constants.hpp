#pragma once

/// Where the game's screens are registered with the resolver, and where its resources lie. A
/// folder holds both the pictures and the data of its sheets.
namespace game {

// Screens and popups
inline constexpr char backgroundContentSprigFile[] = "Screens.ContentBackground.ContentBackground";
inline constexpr char homeContentSprigFile[] = "Screens.ContentHome.ContentHome";
inline constexpr char clientManagerContentSprigFile[] =
    "Screens.ContentClientManager.ContentClientManager";
inline constexpr char briefingContentSprigFile[] = "Screens.ContentBriefing.ContentBriefing";
inline constexpr char dietBriefingContentSprigFile[] =
    "Screens.ContentClientManager.ContentDietBriefing";
inline constexpr char dietManagerContentSprigFile[] =
    "Screens.ContentDietManager.ContentDietManager";
inline constexpr char beforeAndAfterContentSprigFile[] =
    "Screens.ContentBeforeAndAfter.ContentBeforeAndAfter";
inline constexpr char caseHistoryContentSprigFile[] =
    "Screens.ContentCaseHistory.ContentCaseHistory";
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
inline constexpr char soundsResourcesFolder[] = "assets/Sounds/";
inline constexpr char generalResourcesFolder[] = "assets/General/";
inline constexpr char minigameGeneralResourcesFolder[] = "assets/MinigameGeneral/";
inline constexpr char storiesResourcesFolder[] = "assets/Stories/";
inline constexpr char medalsResourcesFolder[] = "assets/Medals/";
inline constexpr char bundlesResourcesFolder[] = "assets/ContentBundles/";
inline constexpr char beforeAndAfterContentResourcesFolder[] = "assets/ContentBeforeAndAfter/";
inline constexpr char caseHistoryContentResourcesFolder[] = "assets/ContentCaseHistory/";
inline constexpr char clientManagerContentResourcesFolder[] = "assets/ContentClientManager/";
inline constexpr char dietManagerContentResourcesFolder[] = "assets/ContentDietManager/";
inline constexpr char equipmentShopContentResourcesFolder[] = "assets/ContentEquipmentShop/";
inline constexpr char homeContentResourcesFolder[] = "assets/ContentHome/";
inline constexpr char levelUpPopupContentResourcesFolder[] = "assets/ContentLevelUpPopup/";
inline constexpr char minigameAerobicsContentResourcesFolder[] = "assets/ContentMinigameAerobics/";
inline constexpr char minigameDumbbellsContentResourcesFolder[] =
    "assets/ContentMinigameDumbbells/";
inline constexpr char minigamePedalContentResourcesFolder[] = "assets/ContentMinigamePedal/";
inline constexpr char minigameRunContentResourcesFolder[] = "assets/ContentMinigameRun/";
inline constexpr char minigameTiresContentResourcesFolder[] = "assets/ContentMinigameTires/";
inline constexpr char settingsContentResourcesFolder[] = "assets/ContentSettings/";
inline constexpr char softCurrencyShopContentResourcesFolder[] = "assets/ContentSoftCurrencyShop/";
inline constexpr char tutorialContentResourcesFolder[] = "assets/ContentTutorial/";

}  // namespace game
