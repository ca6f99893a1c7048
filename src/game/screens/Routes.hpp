#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/config/Constants.hpp"
#include "game/config/Prelude.hpp"
#include "game/model/MinigameType.hpp"
#include "qvlibrary/contents/Route.hpp"

namespace qv {
class QVTrialsManager;
class TextObject;
}  // namespace qv

/// The way to every screen, so that none includes another:
///
///     contentStack().pushContentAndStart(routes::purchasePopup, {.result = true});
///
/// A widget among the parameters is lent: the popup shows it above its dimming, and the lender
/// takes it back in the callback.
namespace game {

class Case;
class CreditButton;
class ExperienceBar;
struct MedalInfo;

/// Hands a lent experience bar back.
using ExpBarCallback = std::function<void(const Ref<ExperienceBar>&)>;

// The background and the fades

/// A phase without a time ends on the next frame.
struct FadeParams {
    double initialAlpha = 0;
    std::optional<Millis> fadeInTime;
    double fadeInAlpha = 1;
    Action onFadeIn;
    std::optional<Millis> fadeOutTime;
    double fadeOutAlpha = 0;
    Action onFadeOut;        ///< Runs last, when the overlay has left the stack.
    bool keepAlive = false;  ///< The overlay stays on the stack.
};

namespace routes {
inline constexpr Route<> background{backgroundContentSprigFile};
inline constexpr Route<FadeParams> fade{fadeContentSprigFile};
inline constexpr Route<FadeParams> fadeFromBlack{fadeFromBlackContentSprigFile};
inline constexpr Route<FadeParams> fadeToBlack{fadeToBlackContentSprigFile};
}  // namespace routes

// Home, and the trainer's progress

struct MedalsPopupParams {
    Ref<ExperienceBar> expBar;
    Ref<CreditButton> softCurrencyButton;
    std::function<void(const Ref<ExperienceBar>&, const Ref<CreditButton>&)> callback;
};

struct LevelUpPopupParams {
    Ref<ExperienceBar> expBar;
    ExpBarCallback callback;
};

struct NewMedalPopupParams {
    const MedalInfo* medalInfo = nullptr;
    Ref<ExperienceBar> expBar;
    ExpBarCallback callback;
};

namespace routes {
inline constexpr Route<> home{homeContentSprigFile};
inline constexpr Route<> settings{settingsContentSprigFile};
inline constexpr Route<MedalsPopupParams> medals{medalsContentSprigFile};
inline constexpr Route<LevelUpPopupParams> levelUpPopup{levelUpPopupContentSprigFile};
inline constexpr Route<NewMedalPopupParams> newMedalPopup{newMedalPopupContentSprigFile};
}  // namespace routes

// The client

struct BriefingParams {
    bool animated = true;
    Action callback;
};

/// What the diet changed while the player was away.
struct DietBriefingParams {
    double cardio = 0;
    double muscle = 0;
    double fat = 0;
    Action callback;
};

struct MinigameLauncherParams {
    Ref<CreditButton> energyCurrencyButton;
    Ref<TextObject> energyTimeText;
    Action spendCallback;  ///< The energy is spent, so a workout is sure to follow.
    Action closeCallback;
    std::function<void(Route<>)> minigameCallback;  ///< After `closeCallback`, with the workout.
};

struct FavoriteMinigameParams {
    Action callback;
};

struct MinigameRepeatParams {
    Action callback;
};

namespace routes {
inline constexpr Route<> clientManager{clientManagerContentSprigFile};
inline constexpr Route<BriefingParams> briefing{briefingContentSprigFile};
inline constexpr Route<DietBriefingParams> dietBriefing{dietBriefingContentSprigFile};
inline constexpr Route<MinigameLauncherParams> minigameLauncher{minigameLauncherContentSprigFile};
inline constexpr Route<FavoriteMinigameParams> favoriteMinigame{favoriteMinigameContentSprigFile};
inline constexpr Route<MinigameRepeatParams> minigameRepeat{minigameRepeatContentSprigFile};
inline constexpr Route<> dietManager{dietManagerContentSprigFile};
}  // namespace routes

// The end of a case

/// A finished client, and the trainer's level as it stood before the experience was added.
struct CaseOutcomeParams {
    Ref<Case> client;
    int previousLevel = 1;
    double previousExperience = 0;  ///< Within that level.
    double experienceDeltaToLevelUp = 1;
    double earnedExperience = 0;
};

struct CaseOutcomePopupParams {
    CaseOutcomeParams outcome;
    Ref<ExperienceBar> expBar;
    ExpBarCallback callback;
};

struct CaseHistoryParams {
    Action onStartCallback;  ///< Runs when the fade from black has ended.
};

struct BeforeAndAfterParams {
    Ref<Case> client;
    bool animated = true;
};

namespace routes {
inline constexpr Route<CaseOutcomeParams> caseSuccess{caseSuccessContentSprigFile};
inline constexpr Route<CaseOutcomePopupParams> caseSuccessPopup{caseSuccessPopupContentSprigFile};
inline constexpr Route<CaseOutcomeParams> caseFail{caseFailContentSprigFile};
inline constexpr Route<CaseOutcomePopupParams> caseFailPopup{caseFailPopupContentSprigFile};
inline constexpr Route<CaseHistoryParams> caseHistory{caseHistoryContentSprigFile};
inline constexpr Route<BeforeAndAfterParams> beforeAndAfter{beforeAndAfterContentSprigFile};
}  // namespace routes

// The shops

struct EnergyShopParams {
    Ref<QVTrialsManager> trialsManager;
    Action closeCallback;
};

struct PurchasePopupParams {
    std::string resultDescription;
    std::optional<std::string> name;  ///< What the player received.
    bool result = false;
    Action callback;
};

struct BundlesPopupParams {
    Action callback;
};

struct BundlesMiniPopupParams {
    MinigameType bundleType = MinigameType::fat;
};

namespace routes {
inline constexpr Route<> equipmentShop{equipmentShopContentSprigFile};
inline constexpr Route<> softCurrencyShop{softCurrencyShopContentSprigFile};
inline constexpr Route<EnergyShopParams> energyShop{energyShopContentSprigFile};
inline constexpr Route<PurchasePopupParams> purchasePopup{purchasePopupContentSprigFile};
inline constexpr Route<BundlesPopupParams> bundlesPopup{bundlesPopupContentSprigFile};
inline constexpr Route<BundlesMiniPopupParams> bundlesMiniPopup{bundlesMiniPopupContentSprigFile};
}  // namespace routes

// The workouts

struct HowToParams {
    std::string minigameName;
    bool animated = true;
};

struct MinigameOverParams {
    MinigameType minigameType = MinigameType::cardio;
    std::string activityName;
    int activityNumber = 0;
    double points = 0;
    double bonus = 0;  ///< Of the gadgets, in percent.
    Action callback;   ///< Runs once the screen is black, for the workout to leave the stack.
};

namespace routes {
inline constexpr Route<HowToParams> tutorial{tutorialContentSprigFile};
inline constexpr Route<MinigameOverParams> minigameOver{minigameOverContentSprigFile};
inline constexpr Route<> minigameRun{minigameRunContentSprigFile};
inline constexpr Route<> minigameWeight{minigameWeightContentSprigFile};
inline constexpr Route<> minigameRope{minigameRopeContentSprigFile};
inline constexpr Route<> minigamePedal{minigamePedalContentSprigFile};
inline constexpr Route<> minigameDumbbells{minigameDumbbellsContentSprigFile};
inline constexpr Route<> minigameTires{minigameTiresContentSprigFile};
inline constexpr Route<> minigameAerobics{minigameAerobicsContentSprigFile};
inline constexpr Route<> minigameBarbell{MinigameBarbellsContentSprigFile};
inline constexpr Route<> minigameHulaHoop{MinigameHulaHoopContentSprigFile};
}  // namespace routes

}  // namespace game
