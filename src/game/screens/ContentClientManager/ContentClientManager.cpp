/*
 * Builds the client screen and decides when the current case may end. On start the client catches
 * up with its diet, and after the fade `reveal` either opens a briefing or goes straight on. Each
 * of these paths, like the closing of the energy and workout popups, arrives at `allowCaseEnd`.
 * That opens the gate for the deadline signal and sends the signal itself if the case is already
 * won or overdue. `deadlineEventListener` then ends the case and moves to the outcome screen.
 * Controls and callbacks ask `inCharge` when they run, since the case may have ended since they
 * were set up.
 */
#include "game/screens/ContentClientManager/ContentClientManager.hpp"

#include <fmt/format.h>

#include "game/config/QVAudioConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/screens/CaseEnding.hpp"
#include "game/screens/ContentClientManager/ClientInfo.hpp"
#include "game/screens/ContentClientManager/ContentClientManagerStylesheet.hpp"
#include "game/screens/ContentClientManager/EnergyMeter.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/TopBar.hpp"
#include "game/ui/Tutorial.hpp"
#include "game/ui/Util.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/input/QVTouchLocker.hpp"
#include "qvlibrary/motion/QVEasing.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/widgets/QVStyle.hpp"

namespace game {
namespace {

namespace styles = ContentClientManagerStylesheet;

constexpr char kFirstVisitKey[] = "FirstTimeOnClientScreen";
constexpr Millis kRevealTime = 350ms;
constexpr Millis kSuccessDelay = 500ms;

// Of the action buttons above the bottom edge, in screen heights.
constexpr double kActionsWithBanner = 0.23;
constexpr double kActionsWithoutBanner = 0.2;

// The y of a point that share of the screen height above the bottom edge: 0.23 on a screen 1000
// units high lies 230 units above it.
double aboveBottom(double share) {
    return screenBottom() - share * screenHeight();
}

/// A coach mark as large as an object and that much more, with its box and its text that far
/// from the object's position.
struct Mark {
    Size more;
    Vec2 boxOffset;
    std::string text;
    Vec2 textOffset;
};

// With bounds of 200 by 60 and `more` of {6, 6}, the box is 206 by 66. A `boxOffset` left out
// centres it on the object's position.
Tutorial::Step markAround(const DisplayObject& object, Mark mark) {
    const Bounds bounds = object.contentBounds();
    const Vec2 at = object.position();
    return {.width = bounds.width() + mark.more.width,
            .height = bounds.height() + mark.more.height,
            .x = at.x + mark.boxOffset.x,
            .y = at.y + mark.boxOffset.y,
            .label = {std::move(mark.text), at.x + mark.textOffset.x, at.y + mark.textOffset.y}};
}

}  // namespace

ContentClientManager::ContentClientManager(QVContentStack& stack)
    : FullScreen(stack), client_(require<CaseManager>().getCurrentCase()) {
    // The next line already reads the client, so a missing case has to stop here.
    ensure(client_, "ERROR : ContentClientManager : there is no current case!");
    // Made before `addClient`, because the meter takes it there and the energy shop is later given
    // the same one.
    trialsManager_ = std::make_shared<QVTrialsManager>(client_->energyManagerConfig());
    trialsManager_->init();
    trialsManager_->check();

    put(newBackground({.style = styles::background::DarkOverlay()}), centerX(), centerY());
    addBackButton([this] { backButtonEvent(); });
    addCoinButton();
    addExperienceBar();
    addClient();
    addActions();
}

void ContentClientManager::addClient() {
    // Everything here is laid out about the middle of what the top bar and the actions leave free.
    const double middle =
        (screenTop() + topBar::kHeight + aboveBottom(kActionsWithBanner) - 54) / 2;
    // The panel and the figure stand this far left and right of the centre, give or take a few
    // units. On a width of 320 that is 78.4.
    const double column = 0.245 * screenWidth();
    const double figureX = centerX() + column + 2;
    const double feetY = middle + 78;

    put(newImage(general::sheet.frame("tatame_center")), figureX, feetY - 4);
    character_ = put(make<Character>(client_), figureX, feetY);
    character_->setScale(0.73);

    // The meter keeps this action, which captures the screen, so it is tied to the screen's
    // lifetime.
    const Action openShop = control(sounds::MenuIn, [this] { showEnergyPopup(); });
    energyMeter_ =
        put(make<EnergyMeter>(trialsManager_, client_->energyCredit(), lifetime().guard(openShop)),
            figureX, feetY + 23);
    gameObject_insert(*energyMeter_);

    clientInfo_ =
        put(make<ClientInfo>(contentStack(), client_), centerX() - column + 4, middle + 30);
    clientInfo_->setScale(1.12);
    gameObject_insert(*clientInfo_);
}

void ContentClientManager::addActions() {
    buttonsGroup_ = put(make<Group>(), centerX(), aboveBottom(kActionsWithBanner));
    // Columns -1, 0 and 1 lie a third of the width apart: at 320 units, x is -105.6, 0 and 105.6
    // about the group's centre.
    const auto addAction = [this](int column, const ButtonStyle& style, const char* label,
                                  Action action) {
        auto button = newButton({.style = style, .label = label, .onRelease = std::move(action)});
        Util::fitLabel(*button, 100);
        return buttonsGroup_->put(button, column * 0.33 * screenWidth(), 0);
    };
    addAction(-1, styles::button::Diet, "DIETS",
              control(sounds::MenuIn, [this] { goTo(routes::dietManager); }));
    minigamesButton_ = addAction(0, styles::button::Minigames, "WORKOUT",
                                 control(sounds::Minigames, [this] { minigamesButtonEvent(); }));
    addAction(1, styles::button::Shop, "GADGETS",
              control(sounds::PowerGifts, [this] { goTo(routes::equipmentShop); }));
}

Action ContentClientManager::control(const SoundInfo& sound, Action action) {
    // The sound is held by reference, so it must outlive the button, as the constants in `sounds`
    // do. The check runs at the tap, before the sound, so a late tap is also silent.
    return [this, &sound, action = std::move(action)] {
        if (!inCharge()) return;
        require<QVAudio>().playSound(sound);
        action();
    };
}

void ContentClientManager::onStart() {
    analytics().setScreenName("Client");
    showBanner([this] { bannerHolderCallback(); });
    listenWhileActive(kDeadlineReached,
                      [this](bool isSuccessful) { deadlineEventListener(isSuccessful); });
    character_->startIdleAnimation();
    if (require<QVSettings>().readBool("firstPlay", true)) animateMinigamesButton();

    // A client who was not running catches up with its diet as it starts, and tells the time that
    // is left at once: the panel listens before that.
    clientInfo_->gameObject_start();
    // A copy taken before the client starts, because the start may change the stats. `reveal`
    // needs the old values to tell what the diet has done.
    const Stats previousStatus = client_->stats();
    client_->gameObject_start();
    fadeFromBlack([this, previousStatus] { reveal(previousStatus); }, kRevealTime);
    character_->update();
}

void ContentClientManager::onStop() {
    character_->stop();
}

void ContentClientManager::creditButtonEvent() {
    if (inCharge()) FullScreen::creditButtonEvent();
}

void ContentClientManager::backButtonEvent() {
    if (!inCharge()) return;
    require<QVAudio>().playSound(sounds::MenuOut);
    // Only leaving for the home screen stops the client here. On the way to the diets or the
    // gadgets it stays started, and its deadline can be reported there too.
    client_->gameObject_stop();
    goTo(routes::home);
}

void ContentClientManager::bannerHolderCallback() {
    // Only the buttons move, from 0.23 to 0.2 of the height. The client above them stays where
    // `addClient` put it.
    buttonsGroup_->setY(aboveBottom(kActionsWithoutBanner));
}

void ContentClientManager::animateMinigamesButton() {
    // Each round begins again at scale 1, so nothing left over from the last one adds up.
    transitionTo(minigamesButton_, {.scale = 1.05,
                                    .time = 1500ms,
                                    .easing = QVEasing::loopEasing(easing::inOutQuad),
                                    .iterations = Repeat::forever,
                                    .onRepeat = [this] { minigamesButton_->setScale(1); }});
}

void ContentClientManager::reveal(const Stats& previousStatus) {
    // The back key has no answer from this screen until the fade is over.
    answerBackKey([this] { backButtonEvent(); });
    // A case already won comes first, so that no briefing delays its end. The first briefing goes
    // before the diet summary, and only one of them opens.
    if (client_->isSuccessful()) {
        allowCaseEnd();
    } else if (!client_->config().displayedBriefing) {
        showBriefing();
    } else {
        showDietBriefing(previousStatus);
    }
}

void ContentClientManager::showBriefing() {
    const auto briefed = [this] {
        allowCaseEnd();
        // `allowCaseEnd` may have ended the case just now, and then there is no tutorial.
        if (inCharge()) showTutorial();
    };
    contentStack().pushContentAndStart(routes::briefing,
                                       {.animated = true, .callback = guardUntilStop(briefed)});
}

void ContentClientManager::showDietBriefing(const Stats& previousStatus) {
    const Stats& now = client_->stats();
    // Without a change there is nothing to report, and the gate opens at once. Otherwise the popup
    // gets the differences: cardio going from 40 to 42.5 is passed as 2.5, fat from 30 to 29 as
    // -1.
    if (now == previousStatus) return allowCaseEnd();
    contentStack().pushContentAndStart(routes::dietBriefing,
                                       {.cardio = now.cardio - previousStatus.cardio,
                                        .muscle = now.muscle - previousStatus.muscle,
                                        .fat = now.fat - previousStatus.fat,
                                        .callback = guardUntilStop([this] { allowCaseEnd(); })});
}

void ContentClientManager::showTutorial() {
    auto& settings = require<QVSettings>();
    if (!settings.readBool(kFirstVisitKey, true)) return;
    // Written before the tutorial opens, so one that is broken off does not come back.
    settings.write(kFirstVisitKey, false);
    add<Tutorial>(std::vector{
        markAround(*clientInfo_,
                   {.more = {4, 28},
                    .boxOffset = {0, -25},
                    .text = "These are the\nperson's current\nSTATS, GOALS\nand DEADLINE",
                    .textOffset = {150, -14}}),
        markAround(*buttonsGroup_,
                   {.more = {6, 6},
                    .text = "Do EXERCISES and earn POINTS\nto reach the person's goals",
                    .textOffset = {0, -90}})});
}

void ContentClientManager::showEnergyPopup() {
    // A deadline reached while the shop is open is ignored by the listener. `allowCaseEnd` makes
    // up for it when the shop closes.
    deadlineEventListenerActive_ = false;
    contentStack().pushContentAndStart(
        routes::energyShop, {.trialsManager = trialsManager_,
                             .closeCallback = guardUntilStop([this] { allowCaseEnd(); })});
}

void ContentClientManager::minigamesButtonEvent() {
    // The launcher borrows the meter's button and time text. They are put back before the case may
    // end, since that can leave the screen.
    const auto closed = [this] {
        energyMeter_->placeWidgets();
        allowCaseEnd();
    };
    // Once the energy is spent, `inCharge` is false: the case can no longer end here and the other
    // controls are dead until the workout replaces this screen.
    contentStack().pushContentAndStart(
        routes::minigameLauncher,
        {.energyCurrencyButton = energyMeter_->energyCurrencyButton(),
         .energyTimeText = energyMeter_->energyTimeText(),
         .spendCallback = guardUntilStop([this] { workoutIsPaid_ = true; }),
         .closeCallback = guardUntilStop(closed),
         .minigameCallback = guardUntilStop([this](Route<> workout) { goTo(workout); })});
}

bool ContentClientManager::inCharge() const {
    return active() && !client_->hasEnded() && !workoutIsPaid_;
}

void ContentClientManager::allowCaseEnd() {
    deadlineEventListenerActive_ = true;

    // The diet's last hours count, also when the game has only just come back to the front.
    if (inCharge() && client_->isOverdue()) client_->updateDiet();
    // Both questions are asked again after the diet update. An overdue client whose last hours
    // bring it to the goal is reported as a success, not as a failure.
    if (inCharge() && (client_->isSuccessful() || client_->isOverdue())) {
        sharedBus().notify(kDeadlineReached, client_->isSuccessful());
    }
}

void ContentClientManager::deadlineEventListener(bool isSuccessful) {
    if (!deadlineEventListenerActive_ || !inCharge()) return;
    unlockStack();
    // The screen stays up for another 500 ms after a success, and no touch may start anything in
    // that time.
    QVTouchLocker::lockLocalTouch(*this);

    // The meter would go on regenerating the energy of a slot that is free.
    energyMeter_->gameObject_stop();

    const GoalConfig& goal = client_->goal();
    const ContentConfig outcome = endCurrentCase(
        isSuccessful, fmt::format("Case: {}, {}", goal.name, toText(goal.storyType)));
    if (isSuccessful) {
        // The outcome is captured by value, as this function has returned by the time the timer
        // fires.
        startTimer(kSuccessDelay, [this, outcome] { goTo(outcome); });
    } else {
        goTo(outcome);
    }
}

}  // namespace game
