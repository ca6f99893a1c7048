/*
 * Pays the level-up coins, shows the new level with its unlocks, and leads on to a medal if the
 * level has one. Everything visible is built in the constructor, while onOpening() decides whether
 * the popup may be closed at once. With a medal, closing stays locked until the medal popup has
 * handed the experience bar back. The bar is only on loan here too, and onClosed() passes it on to
 * the opener through the callback.
 */
#include "game/screens/ContentLevelUpPopup/ContentLevelUpPopup.hpp"

#include "game/config/QVCreditsConfig.hpp"
#include "game/model/DietData.hpp"
#include "game/model/EquipmentData.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/screens/ContentLevelUpPopup/ContentLevelUpPopupStylesheet.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "game/ui/RewardPlate.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/display/Layout.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentLevelUpPopupStylesheet;

constexpr Size kBox{300, 360};
constexpr Millis kMedalDelay = 800ms;
constexpr double kCoinsLabelWidth = 30;

double payLevelUpCoins() {
    // With no such number in the table the amount is 0, and the popup then shows 0 coins. Each
    // call pays, so it must run once per popup.
    const double coins = tags().getTable("kCurrencyConstants").getNumber("kCoinsGivenByLevelUp", 0);
    require<QVCredits>().addCredits(kCreditSoftCurrency, coins);
    return coins;
}

std::vector<Ref<DisplayObject>> newPrizes(int level) {
    std::vector<Ref<DisplayObject>> prizes;
    const auto show = [&](const ImageStyle& style, double scale) {
        // emplace_back() returns the stored reference, so the scale is set on the very image that
        // is in the list.
        prizes.emplace_back(newImage(style))->setScale(scale);
    };
    // Each kind of unlock is optional, so the list holds from zero to three images, in the order
    // workout, equipment, diet.
    const LevelUnlocks unlocks = unlocksAt(level);
    if (unlocks.workout) show(styles::workoutIcons.at(*unlocks.workout), 1);
    if (unlocks.equipment) show(styles::sheet.frame(unlocks.equipment->shopIcon), 1.5);
    if (unlocks.dietIndex) show(styles::sheet.frame(dietAt(*unlocks.dietIndex).icon), 1.2);
    return prizes;
}

}  // namespace

ContentLevelUpPopup::ContentLevelUpPopup(QVContentStack& stack, LevelUpPopupParams params)
    : Popup(stack, {.box = kBox, .backKey = BackKey::whenEnabled}), params_(std::move(params)) {
    const double coins = payLevelUpCoins();
    const int level = require<PlayerLevelManager>().getLevel();
    // Stays null for a level without a medal, which onOpening() takes as leave to close at once.
    medal_ = PlayerLevelManager::getMedalByLevel(level);

    borrow(params_.expBar);
    addHeader(general::image::headerYellow, "Level Up!");

    // With nothing to unlock, the star and the coins move into the middle.
    const auto prizes = newPrizes(level);
    addStar(level, prizes.empty() ? -72 : -112);
    addCoins(coins, prizes.empty() ? 18 : -48);
    if (!prizes.empty()) addPrizes(prizes, 14);

    okButton_ = contentGroup().put(newButton({.style = general::button::No,
                                              .label = "OK!",
                                              .onRelease = [this] { closeButtonEvent(); }}),
                                   0, 134);
}

void ContentLevelUpPopup::addStar(int level, double y) {
    contentGroup().put(newImage(styles::levelStar), 0, y);
    contentGroup().put(newText({.style = styles::Level, .label = std::to_string(level)}), 0, y + 2);
}

void ContentLevelUpPopup::addCoins(double coins, double y) {
    contentGroup().put(newText({.style = styles::Description, .label = "You Earned:"}), 0, y);
    contentGroup().put(newRewardPlate(general::image::coinIcon, coins, kCoinsLabelWidth), 0,
                       y + 27);
}

void ContentLevelUpPopup::addPrizes(const std::vector<Ref<DisplayObject>>& prizes, double y) {
    contentGroup().put(newText({.style = styles::Description, .label = "You Unlocked:"}), 0, y);
    for (const auto& prize : prizes) {
        // The prizes share one point for now; the call below spreads them over the box width of
        // 300 by their own widths.
        contentGroup().put(prize, 0, y + 49);
    }
    QVUtil::distributeAlongAxis(
        {.objects = prizes, .segmentSize = kBox.width, .measure = &DisplayObject::contentWidth});
}

void ContentLevelUpPopup::onOpening() {
    require<QVAudio>().playSound(sounds::LevelUp);
    // The lock is set before the timer starts, so the player cannot close the popup during the 800
    // ms that precede the medal.
    setClosable(!medal_);
    if (medal_) startTimer(kMedalDelay, [this] { presentMedal(); });
}

void ContentLevelUpPopup::presentMedal() {
    // Closing is allowed again only after the bar is back, since onClosed() has to hand that same
    // bar to the opener.
    const auto takeBack = [this](const Ref<ExperienceBar>& bar) {
        borrow(bar);
        setClosable(true);
    };
    contentStack().pushContentAndStart(routes::newMedalPopup,
                                       {medal_, params_.expBar, guardUntilStop(takeBack)});
}

// Keeps the button's look, its response and the back key in step, so that neither way of closing
// gets past the lock.
void ContentLevelUpPopup::setClosable(bool closable) {
    okButton_->setAlpha(closable ? 1 : 0.5);
    okButton_->setEnabled(closable);
    enableBackKey(closable);
}

void ContentLevelUpPopup::onClosed() {
    callIfSet(params_.callback, params_.expBar);
}

}  // namespace game
