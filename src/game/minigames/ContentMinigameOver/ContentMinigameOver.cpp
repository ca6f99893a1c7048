/*
 * Turns a finished workout into rewards and shows them in a popup. The constructor applies the
 * result first and then builds the box from that same result, so the rewards shown are those that
 * were added. Opening plays the sound, schedules an interstitial and locks input for a moment.
 * After that, Share posts the score to Facebook and Next closes the popup and leads back to the
 * client screen.
 */
#include "game/minigames/ContentMinigameOver/ContentMinigameOver.hpp"

#include <fmt/format.h>

#include "engine/base/Numbers.hpp"
#include "engine/native/Alerts.hpp"
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "game/screens/BehindBlack.hpp"
#include "game/ui/BannerHolder.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/StatIcon.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "qvlibrary/services/social/QVFB.hpp"
#include "qvlibrary/style/Images.hpp"
#include "qvlibrary/widgets/buttons/Buttons.hpp"

namespace game {
namespace {

const TextStyle MinigameName{kFont, 24, Colors::White};

constexpr Size kBox{280, 220};
constexpr double kScoreY = -60;
constexpr Vec2 kReward{58, -5};    ///< The stat's place; the coins mirror it.
constexpr Vec2 kButton{31.5, 56};  ///< Next's place; Share mirrors it.
constexpr Vec2 kCoinOnHolder{-26, -1};
constexpr Vec2 kStatOnHolder{-17, -15};

constexpr Millis kLockedTime = 750ms;
constexpr Millis kInterstitialDelay = 2s;
constexpr Millis kLeavingTime = 700ms;

// Adds to the client's stat and the player's coins whenever it runs, so one workout must lead to a
// single call. Without a current client it throws before anything has been reported or credited.
TrainingResult applyResult(const MinigameOverParams& params) {
    const Ref<Case> client = require<CaseManager>().getCurrentCase();
    if (!client) throw std::logic_error("A training result needs a current client");

    // The favorite may be empty; the comparison is then skipped and the workout counts as no
    // favorite.
    const auto favorite = WorkoutMemory(*client).favorite();
    const TrainingResult result =
        trainingResult(params.minigameType, params.points, params.bonus,
                       favorite && workoutNumber(*favorite) == params.activityNumber);

    require<QVAnalytics>().sendSegmentedValueHit("Minigame", "Played " + params.activityName,
                                                 QVAnalytics::buildSegments(50, 1000),
                                                 params.points);
    client->addStat(statOf(params.minigameType), result.statChange);
    require<QVCredits>().addCredits(kCreditSoftCurrency, result.coins);
    return result;
}

// It captures nothing of the popup, so the answer may arrive after the popup has gone.
void tellHowSharingWent(const FBResponseEvent& answer) {
    require<Alerts>().show({.title = "Facebook Share",
                            .message = answer.isError ? "Error posting message" : "Message posted!",
                            .buttons = {"OK"}});
}

}  // namespace

ContentMinigameOver::ContentMinigameOver(QVContentStack& stack, MinigameOverParams params)
    : Popup(stack, {.box = kBox, .dimTime = 300ms, .backKey = BackKey::whenEnabled}),
      params_(std::move(params)) {
    // Reads the member, because the parameter has already been moved from.
    const TrainingResult result = applyResult(params_);
    addTitle("Training Results", 1.2);
    addScore(result.points);
    addCoins(result.coins);
    addStat(result.statChange);
    addButtons();
}

void ContentMinigameOver::addScore(double points) {
    const auto line =
        newText({.style = MinigameName,
                 .label = fmt::format("{}: {:.0f} points", params_.activityName, points)});
    // The activity's name varies in length, so the line is fitted to the box's width of 280.
    Util::fitToWidth(*box().put(line, 0, kScoreY), kBox.width);
}

void ContentMinigameOver::addCoins(double coins) {
    const auto holder =
        newHolder({.style = general::holder::CoinValue, .label = fmt::format("+{:.0f}", coins)});
    Util::fitToWidth(*holder->label(), 30);
    box().put(holder, -kReward.x, kReward.y);
    // The coin takes its place from the holder, which must therefore be positioned first: (-58,
    // -5) plus (-26, -1) gives (-84, -6).
    box().put(newImage(general::image::coinIcon))->setPosition(holder->position() + kCoinOnHolder);
}

void ContentMinigameOver::addStat(double change) {
    // Only a gain gets a plus sign put before it; a change of 0 is shown without one.
    const auto holder = newHolder(
        {.style = general::holder::Stat, .label = (change > 0 ? "+" : "") + formatNumber(change)});
    const auto icon = newStatIcon(statOf(params_.minigameType));
    box().put(holder, kReward.x, kReward.y);
    box().put(icon)->setPosition(holder->position() + kStatOnHolder);
}

void ContentMinigameOver::addButtons() {
    box().put(newButton(ButtonParams{.id = "btShare",
                                     .style = general::button::Share,
                                     .onRelease = [this] { shareButtonEvent(); }}),
              -kButton.x, kButton.y);
    box().put(newButton(ButtonParams{.id = "btNext",
                                     .style = general::button::Next,
                                     .onRelease = [this] { closeButtonEvent(); }}),
              kButton.x, kButton.y);
}

void ContentMinigameOver::onOpening() {
    require<QVAudio>().playSound(sounds::MinigameOver);
    startTimer(kInterstitialDelay, [] { ads().showInterstitialIfNoCredits("GameOverScreen"); });

    // The player is still tapping when the workout ends.
    const auto lock = put(QVTouchLocker::newGlobalLocker(QVTouchLocker::kContentMargin));
    // The popup was made with a back key that works only when enabled, so touches and the back key
    // come back together after 750 ms.
    startTimer(kLockedTime, [this, lock] {
        lock->removeSelf();
        enableBackKey();
    });
}

void ContentMinigameOver::closeButtonEvent() {
    // A second press while the popup is leaving finds it inactive and stops here, so the sound and
    // the return to the client screen happen once.
    if (!active()) return;
    deactivate();
    require<QVAudio>().playSound(sounds::MenuOut);
    // The interstitial scheduled on opening may still be pending, and it is given up before the
    // screen changes.
    ads().ignorePendingInterstitial();
    require<BannerHolder>().hideAd();

    returnToClientScreen(*this, kLeavingTime, params_.callback);
}

void ContentMinigameOver::shareButtonEvent() {
    ads().ignorePendingInterstitial();
    FBFeedPost post = facebookConfig().shareScore;
    // Fills in the score from the points the workout passed in.
    post.descriptionOptions.values = {{"score", params_.points}};
    facebook().postToWall({.requestParams = std::move(post), .callback = tellHowSharingWent});
}

}  // namespace game
