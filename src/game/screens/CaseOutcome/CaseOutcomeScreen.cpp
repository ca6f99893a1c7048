/*
 * Runs the end of a case in fixed steps: fade in, banner and sound, the figure's final animation,
 * the popup, and then the next screen. The constructor builds the scene and sets the figure going,
 * while `onStart` sets up the timer and the listener that drive the rest. What differs between
 * success and failure comes from the script and the virtual methods. The experience bar is made
 * here, lent to the popup, and put back when the popup closes.
 */
#include "game/screens/CaseOutcome/CaseOutcomeScreen.hpp"

#include "game/config/GameObjectNotifications.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "game/ui/TopBar.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"

namespace game {
namespace {

constexpr Millis kMessageDelay = 500ms;
constexpr Millis kLeavingDelay = 500ms;

}  // namespace

CaseOutcomeScreen::CaseOutcomeScreen(QVContentStack& stack, CaseOutcomeParams outcome,
                                     const Script& script)
    : FullScreen(stack), outcome_(std::move(outcome)), script_(script) {
    lockScreenBeneath();
    put(newBackground({.style = general::background::DarkOverlay()}), centerX(), centerY());
    // The group is added before the bar, the figure and the banner, so that effects put in later
    // still lie behind them.
    effects_ = add<Group>();

    // The bar shows the state before the grant: 30 experience of 120 starts it at 0.25. It stays
    // hidden until the popup makes it visible.
    expBar_ = add<ExperienceBar>(ExperienceBar::Params{
        .initialValue = outcome_.previousExperience / outcome_.experienceDeltaToLevelUp,
        .level = outcome_.previousLevel});
    expBar_->setPosition(screenLeft() + 13 - ExperienceBar::kRimLeft, topBar::y());
    expBar_->setVisible(false);
    gameObject_insert(*expBar_);

    character_ = put(make<Character>(outcome_.client), centerX(), centerY() + 192);
    character_->setScale(0.92);  // A jumping man stays clear of the banner.
    character_->runFinalAnimation(script_.isSuccessful);
    addMessage();
}

void CaseOutcomeScreen::addMessage() {
    const std::string folder = std::string(resourcesFolder) + "Message/";
    // The call is made when the animation reaches an event, after construction, so it reaches the
    // subclass's `onMessageEvent`.
    const auto onEvent = [this](QVSkeleton&, const TrackEntry&, int, const KeyedEvent& event) {
        onMessageEvent(event.name);
    };
    message_ = add<QVSkeleton>(SkeletonConfig{
        .json = folder + "message.json",
        .animationStates = {{"State", {.animations = {"fail", "success"}, .onEvent = onEvent}}},
        .baseImageSheetFolder = folder,
        .gameObject = SkeletonGameObject{.notifications = GameObjectNotifications}});
    message_->setPosition(centerX(), centerY() - 152);
    gameObject_insert(*message_);
}

void CaseOutcomeScreen::onStart() {
    fadeFromBlack();
    startTimer(kMessageDelay, [this] {
        message_->setAnimationByName(script_.messageAnimation);
        // The script holds a reference to its sound, so the sound passed in must outlive the
        // screen.
        require<QVAudio>().playSound(script_.sound);
    });
    listenUntilStop(kCharacterFinishedFinalAnimation,
                    [this] { startTimer(script_.popupDelay, [this] { showPopup(); }); });
}

void CaseOutcomeScreen::onStop() {
    character_->stop();
}

void CaseOutcomeScreen::showPopup() {
    transitionTo(message_, {.alpha = 0, .time = 300ms});
    // The bar is taken back first, so it stays on view during the short wait before the screen
    // leaves. The guard below drops this callback once the screen has stopped.
    const auto closed = [this](const Ref<ExperienceBar>& bar) {
        insert(bar);
        startTimer(kLeavingDelay, [this] { goTo(nextScreen()); });
    };
    contentStack().pushContentAndStart(script_.popup, {outcome_, expBar_, guardUntilStop(closed)});
}

}  // namespace game
