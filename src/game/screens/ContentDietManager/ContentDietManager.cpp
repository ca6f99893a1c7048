/*
 * Lays out the diet screen: the client panel, the shakes and the grid of diets, all working on the
 * same current case. Starting it sets up the banner, the signals and the back key, then shows a
 * tutorial on the first visit and fades in. The case can also end here, but a deadline signal
 * counts only once the fade is over. The way back leads to the client screen.
 */
#include "game/screens/ContentDietManager/ContentDietManager.hpp"

#include "game/config/QVAudioConfig.hpp"
#include "game/model/CaseManager.hpp"
#include "game/screens/CaseEnding.hpp"
#include "game/screens/ContentClientManager/ClientInfo.hpp"
#include "game/screens/ContentDietManager/ContentDietManagerStylesheet.hpp"
#include "game/screens/ContentDietManager/DietGrid.hpp"
#include "game/screens/ContentDietManager/ShakesInfo.hpp"
#include "game/screens/Routes.hpp"
#include "game/ui/GameSignals.hpp"
#include "game/ui/ScreenHeading.hpp"
#include "game/ui/Tutorial.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/contents/QVContentStack.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

namespace styles = ContentDietManagerStylesheet;

constexpr char kFirstVisitKey[] = "FirstTimeOnDietScreen";
constexpr double kMargin = 3;

}  // namespace

ContentDietManager::ContentDietManager(QVContentStack& stack)
    : FullScreen(stack), currentCase_(require<CaseManager>().getCurrentCase()) {
    put(newBackground({.style = general::background::DarkOverlay()}), centerX(), centerY());
    addBackButton([this] { backButtonEvent(); });
    addCoinButton();
    insert(newScreenHeading({.style = styles::Title, .label = "DIET SELECTION"},
                            {.style = styles::Description, .label = "Boost stats while offline"},
                            {.titleWidth = {}, .lineWidth = {}, .boxShare = 0.9, .scale = 0.86}));

    const auto info = add<ClientInfo>(stack, currentCase_);
    // `xMin` is -72, so the position lies 75 units from the left edge and the panel's own edge 3
    // units from it.
    info->setPosition(screenLeft() + kMargin - ClientInfo::kBounds.xMin, screenTop() + 170);
    gameObject_insert(*info);

    shakesInfo_ = add<ShakesInfo>(*currentCase_);
    buttonsGroup_ = add<DietGrid>(currentCase_);
    // The panels need a place before the start, because the tutorial measures them. The banner's
    // callback later moves them to other heights.
    placePanels(0.34, 0.7);
}

void ContentDietManager::placePanels(double shakesAt, double dietsAt) {
    // Half the width is taken off so that the right edge, not the middle, keeps the margin. On a
    // screen 480 high, a share of 0.34 puts the shakes 163.2 units below the top.
    shakesInfo_->setPosition(screenRight() - kMargin - shakesInfo_->width() / 2,
                             screenTop() + shakesAt * screenHeight());
    buttonsGroup_->setPosition(centerX(), screenTop() + dietsAt * screenHeight());
}

void ContentDietManager::onStart() {
    analytics().setScreenName("Diets");
    showBanner([this] { placePanels(0.38, 0.8); });
    listenWhileActive(kDeadlineReached, [this](bool success) { deadlineReached(success); });
    listenWhileActive(kShowSoftCurrencyShop, [this] { softCurrencyButtonEvent(); });
    answerBackKey([this] { backButtonEvent(); });

    auto& settings = require<QVSettings>();
    // A setting that was never written counts as a first visit.
    if (settings.readBool(kFirstVisitKey, true)) {
        showTutorial();
        settings.write(kFirstVisitKey, false);
    }
    fadeFromBlack([this] { didFadeOut_ = true; });
}

void ContentDietManager::showTutorial() {
    const Group& shakes = *shakesInfo_;
    const Group& diets = *buttonsGroup_;
    // The marks are worked out from where the panels are at this moment. The first text takes its
    // x from the shakes but its y from the diets, so it stands 50 units above the middle of the
    // grid.
    add<Tutorial>(std::vector<Tutorial::Step>{
        {.width = shakes.width() + 10,
         .height = shakes.height() + 20,
         .x = shakes.x() - 3,
         .y = shakes.y() - 15,
         .label = {"Here you can buy\nSUPER SHAKES to\nquickly boost the\nperson's POINTS",
                   shakes.x(), diets.y() - 50}},
        {.width = diets.width() + 3,
         .height = diets.height() - 20,
         .x = diets.x(),
         .y = diets.y(),
         .label = {"Here you can change the person's\nCURRENT DIET to get points while\n"
                   "you are not playing the game",
                   diets.x(), diets.y() - 130}}});
}

void ContentDietManager::backButtonEvent() {
    require<QVAudio>().playSound(sounds::MenuOut);
    // The client is not stopped here, as its case goes on in the client screen.
    goTo(routes::clientManager);
}

void ContentDietManager::softCurrencyButtonEvent() {
    require<QVAudio>().playSound(sounds::MenuIn);
    // The shop is pushed on top, so this screen stays beneath it on the stack.
    contentStack().pushContentAndStart(routes::softCurrencyShop);
}

void ContentDietManager::deadlineReached(bool isSuccessful) {
    // A signal during the fade is dropped, not kept for later. The client screen checks for itself
    // whether the case is due to end.
    if (!didFadeOut_) return;
    // Ending the case yields the outcome screen to go to, so the two calls belong together.
    goTo(endCurrentCase(isSuccessful, "Case: " + currentCase_->goal().name));
}

}  // namespace game
