#include "game/minigames/ContentMinigameBarbell/ContentMinigameBarbell.hpp"

#include "engine/base/Random.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/time/Frames.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/ContentMinigameBarbell/TiltMeter.hpp"
#include "game/minigames/ContentMinigameDumbbells/ContentMinigameDumbbellsStylesheet.hpp"
#include "game/minigames/frame/CornerButton.hpp"
#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "game/ui/BannerHolder.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

// Tilts, in degrees.
constexpr double kRotationThreshold = 45;
/// The hinge lets the body lean a little further than the threshold, so that one that has fallen
/// against its limit lies beyond it, where it ends the workout, and one at exactly 45 does not.
constexpr double kHingeLimit = kRotationThreshold + 0.5;
constexpr double kSteadyTilt = 5;
constexpr double kScorelessTilt = 20;

// In the figures' coordinates.
constexpr Vec2 kHips{0, -100};
constexpr double kDensity = 50;

/// Sets the strength of all three below. With it a push turns the lifter by about 3 degrees a
/// second: taps can win back a deep lean, and a key, which pushes at every step, is not too coarse.
constexpr double kStrength = 0.0075;
constexpr double kPush = 900000 * kStrength;
constexpr double kHardestKick = 4897788.193684466 * kStrength;
constexpr double kTippingTorque = 2 * 4786300.923226381 * kStrength;

/// From the feet to the top of the plates, with some room to sway.
constexpr double kLifterHeight = 390;
constexpr double kButtonRotation = 25;

}  // namespace

ContentMinigameBarbell::ContentMinigameBarbell(QVContentStack& stack)
    : ContentMinigame(stack, Workout::barbell, {.multitouch = true}) {
    addLifter();
    addControls();
    startTimer(400ms, [this] { addBodies(); });
}

void ContentMinigameBarbell::addLifter() {
    const Vec2 feet{centerX(), centerY() + 150};
    const double scale = std::min((feet.y - playTop()) / kLifterHeight, 1.0);
    characterLowerBody_ = addCharacter(feet);
    characterUpperBody_ = addCharacterOnMat(feet + Vec2{0, 5});
    characterLowerBody_->setScale(scale);
    characterUpperBody_->setScale(scale);

    const double height = characterUpperBody_->gender() == Gender::male ? 328 : 308;
    characterUpperBody_->skeleton()->put(newImage(MinigameStylesheet::sheet.frame("weight")), 0,
                                         -height);
}

void ContentMinigameBarbell::addControls() {
    for (const Side side : {Side::left, Side::right}) {
        const auto button = put(newCornerButton(side, ContentMinigameDumbbellsStylesheet::LiftRight,
                                                [this](Side pushed, TouchPhase) { push(pushed); }));
        button->setRotation(side == Side::left ? -kButtonRotation : kButtonRotation);
        buttons_.push_back(button);
    }
    meter_ = put(make<TiltMeter>(), centerX(), screenBottom() - BannerHolder::kHeight);
}

void ContentMinigameBarbell::addBodies() {
    Group& upperSkeleton = *characterUpperBody_->skeleton();
    const BodyPart upperHalf{.shape = cornersOf(upperSkeleton.localBounds().value_or(Bounds{})),
                             .density = kDensity,
                             .isSensor = true};
    const BodyPart lowerHalf{.radius = 1, .isSensor = true};
    upperBody_.emplace(upperSkeleton, BodyType::dynamic, std::vector{upperHalf});
    lowerBody_.emplace(*characterLowerBody_->skeleton(), BodyType::fixed, std::vector{lowerHalf});
    hips_.emplace(*lowerBody_, *upperBody_, kHips);
    hips_->setRotationLimits(-kHingeLimit, kHingeLimit);
    require<Physics>().setGravity({0, 9.8});
}

void ContentMinigameBarbell::onWorkoutStart() {
    require<Physics>().start();
    startTimer(
        "difficultyTimer", 1000ms, [this] { disturb(); }, Repeat::forever);
    startTimer(
        "pointTimer", 750ms, [this] { points += kScorelessTilt - std::abs(tilt()); },
        Repeat::forever);
    startTimer(
        "barbellTimer", 10ms, [this] { checkLoss(); }, Repeat::forever);
    holdUntilStop(require<Frames>().enterFrame.listen(
        [this](const FrameEvent&) { meter_->show(tilt() / kRotationThreshold); }));
}

void ContentMinigameBarbell::onDressed() {
    characterUpperBody_->setUpperBodyBarbell();
    characterLowerBody_->setLowerBodyBarbell();
}

void ContentMinigameBarbell::onWorkoutStop() {
    require<Physics>().stop();
}

void ContentMinigameBarbell::onPause() {
    require<Physics>().pause();
}

void ContentMinigameBarbell::onResume() {
    require<Physics>().start();
}

double ContentMinigameBarbell::tilt() const {
    return characterUpperBody_->skeleton()->rotation();
}

/// A finger that was down when the how-to opened still reports; its pushes must not pile up.
void ContentMinigameBarbell::push(Side side) {
    if (!upperBody_ || !require<Physics>().running()) return;
    if (std::abs(tilt()) > kRotationThreshold) return;
    upperBody_->applyAngularImpulse(side == Side::left ? -kPush : kPush);
}

void ContentMinigameBarbell::disturb() {
    if (!upperBody_) return;
    if (std::abs(tilt()) < kSteadyTilt) {
        upperBody_->applyAngularImpulse(require<Random>().uniform(-kHardestKick, kHardestKick));
    } else {
        upperBody_->applyTorque(std::copysign(kTippingTorque, tilt()));
    }
}

void ContentMinigameBarbell::checkLoss() {
    if (std::abs(tilt()) <= kRotationThreshold) return;
    require<QVAudio>().playSound(sounds::WeightLose);
    stopTimer("barbellTimer");
    for (const auto& button : buttons_) {
        button->setEnabled(false);
    }
    finishAfter(100ms);
}

}  // namespace game
