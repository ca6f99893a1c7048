/*
 * Turns taps on alternating halves of the screen into pushes of the pace bar. A tap goes to
 * buttonEvent, where the tap hint may refuse it, and an accepted one counts as a stroke and moves
 * the bar. showPace takes a pace value and sets the speed of the running figure and of the
 * treadmill's light from it. The light plays from construction on, while the running animation
 * waits for the workout to start.
 */
#include "game/minigames/ContentMinigameRun/ContentMinigameRun.hpp"

#include "game/minigames/ContentMinigameRun/ContentMinigameRunData.hpp"
#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "game/minigames/frame/TapHint.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/display/Sprites.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

using MinigameStylesheet::runSheet;

constexpr double kBarDiscount = 0.415;

/// A tap closes this share of the gap between the bar and `kTapCeiling`.
constexpr double kTapValue = 0.0212;
constexpr double kTapCeiling = 215;

/// The light quickens at each of these values.
constexpr std::array kLightTiers{25.0, 50.0, 57.0};

// From the treadmill's centre.
constexpr Vec2 kLightOffset{0, -8};
constexpr Vec2 kFeetOffset{-14, -12};

}  // namespace

ContentMinigameRun::ContentMinigameRun(QVContentStack& stack)
    : PaceMinigame(stack, Workout::run, {.multitouch = true},
                   {kBarDiscount, ContentMinigameRunData::greenAreaTransitions}) {
    const Vec2 treadmill{centerX(), centerY() + 180};
    addTreadmill(treadmill);
    character_ = addCharacter(treadmill + kFeetOffset);
    addBar(runSheet, 2);
    pressImage_ = add<TapHint>();
    addTouchHalves([this](Side side) { buttonEvent(side); });
}

void ContentMinigameRun::addTreadmill(Vec2 place) {
    put(newImage(runSheet.frame("treadmill")), place.x, place.y);
    const auto frames =
        frameIndexesFromImageSheetByFormat(*runSheet.info(), "treadmill_light%02d", 1, 10);
    treadmillLight_ = put(newSprite(runSheet.load(), {{"light", frames, 800ms}}));
    treadmillLight_->setPosition(place + kLightOffset);
    treadmillLight_->play();
}

void ContentMinigameRun::onWorkoutStart() {
    character_->skeleton()->addAnimationByName("running", true);
    startAutoUpdate();
}

void ContentMinigameRun::onWorkoutStop() {
    treadmillLight_->pause();
}

void ContentMinigameRun::showPace(double value) {
    // Below 30 the figure keeps to half speed; at 60 it runs at its normal one.
    character_->setTimeScale(std::max(value / 60, 0.5));
    // upper_bound counts a tier as reached at its exact value: 24 gives tier 0 and speed 1, 25
    // gives tier 1 and 1.5, and 57 or more gives tier 3 and 2.5.
    const auto tier = std::ranges::upper_bound(kLightTiers, value) - kLightTiers.begin();
    treadmillLight_->setTimeScale(1 + 0.5 * static_cast<double>(tier));
}

void ContentMinigameRun::buttonEvent(Side side) {
    if (!pressImage_->accept(side)) return;
    scoreStroke();
    // Taps gain less the fuller the bar is: from 0 a tap adds 4.56, from 100 only 2.44, and taps
    // alone cannot carry the bar past the ceiling.
    moveBarTo(barValue() + kTapValue * (kTapCeiling - barValue()));
}

}  // namespace game
