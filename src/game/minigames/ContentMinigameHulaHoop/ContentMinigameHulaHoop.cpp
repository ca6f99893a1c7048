/*
 * Physics moves the hoop up and down while an endless chain of transitions swings it from side to
 * side. Gravity is zero until the first accepted tap, which turns it on and starts the timers for
 * difficulty and loss; each later accepted tap scores. Once the hoop's height lies outside the
 * band, the loss check ends the workout.
 */
#include "game/minigames/ContentMinigameHulaHoop/ContentMinigameHulaHoop.hpp"

#include "engine/physics/Physics.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/ContentMinigameHulaHoop/HoopBand.hpp"
#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "game/minigames/frame/TapHint.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

/// Just under four taps a second hold the hoop level against it.
constexpr Vec2 kGravity{0, 20};

constexpr double kTapPoints = 4;
constexpr double kSwingInset = 100;
constexpr Millis kSwingTime = 300ms;
constexpr double kFloorHeight = 10;

Ref<DisplayObject> newHoop() {
    return newImage(MinigameStylesheet::sheet.frame("hula_hoop"));
}

}  // namespace

ContentMinigameHulaHoop::ContentMinigameHulaHoop(QVContentStack& stack)
    : ContentMinigame(stack, Workout::hulaHoop, {.multitouch = true}) {
    require<Physics>().start();
    // Without gravity the hoop hangs at the band's height until the first tap.
    require<Physics>().setGravity({0, 0});

    // The order matters: the hoop takes its height from the band and the floor takes its own from
    // the character, so those two must exist first.
    character_ = addCharacterOnMat({centerX(), centerY() + 150});
    band_ = add<HoopBand>();
    addHoop();
    addFloor();
    pressImage_ = add<TapHint>();
    addTouchHalves([this](Side side) { buttonEvent(side); });
}

void ContentMinigameHulaHoop::addHoop() {
    hoop_ = put(newHoop(), centerX(), band_->y());
    hoopBody_.emplace(*hoop_);
    swingTo(Side::left);
}

void ContentMinigameHulaHoop::addFloor() {
    const auto floor =
        add<Rect>(centerX(), character_->y() + kFloorHeight, screenWidth(), kFloorHeight);
    floor->setVisible(false);
    floorBody_.emplace(*floor, BodyType::fixed);
}

// The end of each swing starts the next one the other way. Only x is given to the transition,
// which leaves y to physics.
void ContentMinigameHulaHoop::swingTo(Side side) {
    const bool left = side == Side::left;
    transitionTo(hoop_, {.x = left ? screenLeft() + kSwingInset : screenRight() - kSwingInset,
                         .time = kSwingTime,
                         .onComplete = [this, left] { swingTo(left ? Side::right : Side::left); }});
}

void ContentMinigameHulaHoop::onWorkoutStart() {
    character_->startHulaHoopAnimation();
}

void ContentMinigameHulaHoop::onWorkoutStop() {
    require<Physics>().stop();
}

void ContentMinigameHulaHoop::onPause() {
    require<Physics>().pause();
}

void ContentMinigameHulaHoop::onResume() {
    require<Physics>().start();
}

void ContentMinigameHulaHoop::buttonEvent(Side side) {
    if (!pressImage_->accept(side)) return;
    // Up is negative. The speed is replaced, not added to, so two quick taps lift the hoop no
    // faster than one.
    hoopBody_->setLinearVelocity({0, hulahoopUpValue_});
    // The exchange yields the old value, so the first accepted tap scores nothing and only starts
    // the fall; five such taps earn 16 points.
    if (std::exchange(firstTouch_, true)) {
        points += kTapPoints;
    } else {
        letHoopFall();
    }
}

void ContentMinigameHulaHoop::letHoopFall() {
    require<Physics>().setGravity(kGravity);
    startTimer(
        "difficultyTimer", 2500ms, [this] { band_->makeHarder(*this); }, Repeat::forever);
    startTimer(
        "hulahoopTimer", 10ms, [this] { checkLoss(); }, Repeat::forever);
}

void ContentMinigameHulaHoop::checkLoss() {
    if (band_->holds(hoop_->y())) return;
    // At 0, a tap in the 700 ms before the finish can no longer lift the hoop.
    hulahoopUpValue_ = 0;
    character_->hulahoopFinalAnimation();
    require<QVAudio>().playSound(sounds::WeightLose);
    // Left running, this check would repeat the sound and the finish every 10 ms.
    stopTimer("hulahoopTimer");
    finishAfter(700ms);
}

}  // namespace game
