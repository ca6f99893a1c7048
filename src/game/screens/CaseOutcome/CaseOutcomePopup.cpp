/*
 * Lays out the end of a case and plays the experience bar from its old state to the new one. The
 * experience was granted earlier, so the popup compares the manager's level with the one in the
 * outcome. Without a new level the bar simply fills. With one, the bar runs full, goes to the
 * level-up popup, and comes back before this popup can be closed. Closing passes the bar on to the
 * callback.
 */
#include "game/screens/CaseOutcome/CaseOutcomePopup.hpp"

#include "game/model/PlayerLevelManager.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "game/ui/StoryPicture.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

// Short enough that the title plate keeps clear of the bar above it, and that the level-up popup
// covers the box.
constexpr Size kBox{300, 316};
constexpr double kRewardPitch = 108;
constexpr Millis kLevelUpDelay = 500ms;

}  // namespace

CaseOutcomePopup::CaseOutcomePopup(QVContentStack& stack, CaseOutcomePopupParams params,
                                   const Style& style)
    : Popup(stack, {.box = kBox,
                    .dimTime = style.dimTime,
                    .backKey = BackKey::whenEnabled,
                    .closeSound = &style.closeSound}),
      params_(std::move(params)),
      openSound_(style.openSound) {
    borrow(params_.expBar);
    addTitle(style.title, style.titleScale);
}

Ref<TextObject> CaseOutcomePopup::newStoryText(const std::string& text) {
    return newText({.style = general::text::ExperienceBar,
                    .label = text,
                    .width = 0.9 * kBox.width,
                    .align = TextAlign::center});
}

void CaseOutcomePopup::addStory(const std::string& text, const std::string& picture) {
    box().put(newStoryText(text), 0, -118);
    box().put(newStoryPicture(picture), 0, -27);
}

void CaseOutcomePopup::addRewards(const std::vector<Ref<DisplayObject>>& plates) {
    // Centres the row on the box: two plates stand at -54 and 54, three at -108, 0 and 108.
    double x = -kRewardPitch * static_cast<double>(plates.size() - 1) / 2;
    for (const auto& plate : plates) {
        box().put(plate, x, 56);
        x += kRewardPitch;
    }
}

void CaseOutcomePopup::addNextButton(const ButtonStyle& style, const std::string& label) {
    // A subclass has to call this before the popup opens, because opening sets the state of the
    // button through `setClosable`.
    nextButton_ = box().put(
        newButton({.style = style, .label = label, .onRelease = [this] { closeButtonEvent(); }}), 0,
        108);
}

void CaseOutcomePopup::onOpening() {
    require<QVAudio>().playSound(openSound_);
    onOpenSound();

    const Ref<ExperienceBar>& bar = params_.expBar;
    bar->setVisible(true);
    bar->setScale(0.0001);
    transitionTo(bar, {.scale = 1, .time = 300ms, .easing = easing::outBack});

    const bool levelRose = require<PlayerLevelManager>().getLevel() > params_.outcome.previousLevel;
    // Both the button and the back key are locked while a new level waits, since closing now would
    // give the bar away too early.
    setClosable(!levelRose);
    if (!levelRose) return fillBar();
    startTimer(kLevelUpDelay, [this] {
        // The bar first runs to its end, and the new level is presented when that is done. The
        // guard drops the callback if the popup stops in between.
        params_.expBar->setPercent(1, true, guardUntilStop([this] { presentNewLevel(); }));
    });
}

void CaseOutcomePopup::presentNewLevel() {
    // The level-up popup returns the bar through this callback, and it is here that closing is
    // allowed again.
    const auto takeBack = [this](const Ref<ExperienceBar>& bar) {
        borrow(bar);
        setClosable(true);
    };
    params_.expBar->setLevel();
    contentStack().pushContentAndStart(routes::levelUpPopup,
                                       {params_.expBar, guardUntilStop(takeBack)});
    // At the highest level the bar stays full: it is not set back, and `fillBar` leaves it alone
    // as well. Otherwise it starts again from 0 and rises to the progress within the new level.
    if (!require<PlayerLevelManager>().isMaxed()) params_.expBar->setPercent(0);
    fillBar();
}

void CaseOutcomePopup::fillBar() {
    const auto& levels = require<PlayerLevelManager>();
    if (!levels.isMaxed()) params_.expBar->setPercent(levels.getLevelProgress(), true);
}

void CaseOutcomePopup::setClosable(bool closable) {
    nextButton_->setAlpha(closable ? 1 : 0.5);
    nextButton_->setEnabled(closable);
    enableBackKey(closable);
}

void CaseOutcomePopup::onClosed() {
    callIfSet(params_.callback, params_.expBar);
}

}  // namespace game
