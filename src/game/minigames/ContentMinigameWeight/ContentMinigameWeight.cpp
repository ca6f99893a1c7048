/*
 * Scores lifts by how high the weight is when the finger lets go. A touch while the weight is near
 * the feet plays the lift; its release plays it backwards and passes the weight's height to the
 * bands, whose verdict leads to a score, a miss or a fresh try. After a score or a miss the lift
 * gets slower and the bands are updated. A miss ends the workout only once a lift has scored,
 * while a cancelled lift ends it at once.
 */
#include "game/minigames/ContentMinigameWeight/ContentMinigameWeight.hpp"

#include "engine/display/Stage.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/ContentMinigameWeight/LiftBands.hpp"
#include "game/ui/Character.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {
namespace {

constexpr double kGoodPoints = 10;
constexpr double kPerfectPoints = 25;
constexpr double kTimeScaleIncrease = -0.007;
constexpr double kMinTimeScale = 0.1;

/// A lift can begin while the weight is less than this above the feet.
constexpr double kRestingHeight = 80;

}  // namespace

ContentMinigameWeight::ContentMinigameWeight(QVContentStack& stack)
    : ContentMinigame(stack, Workout::weight, {.touchLock = false}) {
    character_ = addCharacterOnMat({centerX(), centerY() + 150});
    bands_ = add<LiftBands>();
    addTouchSurface(wholeScreen(), [this](const TouchEvent& event) { onTouchEvent(event); });
}

void ContentMinigameWeight::onWorkoutStart() {
    character_->startIdleWeightAnimation(true);
}

double ContentMinigameWeight::weightY() const {
    // Bone heights grow upwards and screen heights downwards, hence the minus: with the figure at
    // 400, a weight 100 above its feet is at 300, and a higher one gives a smaller y.
    return character_->y() - character_->findBone("weight")->worldY;
}

void ContentMinigameWeight::onTouchEvent(const TouchEvent& event) {
    if (event.phase == TouchPhase::began && weightY() > character_->y() - kRestingHeight) {
        // The lift has to hear of its release, also over the banner or the how-to button.
        require<Stage>().setFocus(*event.target);
        lift();
    } else if (event.phase == TouchPhase::ended && beganTouch_) {
        release();
    } else if (event.phase == TouchPhase::cancelled && beganTouch_) {
        finish();
    }
}

void ContentMinigameWeight::lift() {
    auto& audio = require<QVAudio>();
    audio.playSound(sounds::WeightUpAndDown);
    audio.playSound(character_->gender() == Gender::male ? sounds::WeightLiftMan
                                                         : sounds::WeightLiftWoman);
    // Marks the touch as a lift, so that the end of a touch begun with the weight still high is
    // ignored.
    beganTouch_ = true;
    character_->setTimeScale(currentTimeScale_);
    character_->lift();
}

void ContentMinigameWeight::release() {
    auto& audio = require<QVAudio>();
    audio.playSound(character_->gender() == Gender::male ? sounds::WeightBreatheMale
                                                         : sounds::WeightBreatheFemale);
    audio.playSound(sounds::WeightUpAndDown);
    beganTouch_ = false;
    character_->setTimeScale(-currentTimeScale_);
    checkPosition(weightY());
}

void ContentMinigameWeight::checkPosition(double y) {
    using enum LiftBands::Verdict;
    const auto verdict = bands_->checkPosition(y);
    if (verdict == tooEarly) {
        // release has left the time scale below 0. The return further down also skips the slowdown
        // and the band update, so letting go too early costs nothing.
        character_->setTimeScale(1);
        character_->startIdleWeightAnimation();
        return;
    }
    if (verdict == missed) {
        miss();
    } else {
        updateScore(verdict == perfect ? Praise::perfect : Praise::good);
    }
    updateSpeed();
    bands_->updatePositions();
}

void ContentMinigameWeight::updateScore(Praise praise) {
    firstLift_ = false;
    points += praise == Praise::perfect ? kPerfectPoints : kGoodPoints;
    showMessage(*this, praise, {centerX(), centerY() - 80});
    require<QVAudio>().playSound(soundOf(praise));
}

void ContentMinigameWeight::updateSpeed() {
    // Each judged lift takes off 0.007, down to the floor: 0.5 becomes 0.493, and 0.104 stops at
    // 0.1.
    currentTimeScale_ = std::max(currentTimeScale_ + kTimeScaleIncrease, kMinTimeScale);
}

void ContentMinigameWeight::miss() {
    character_->setTimeScale(1);
    // Only a score clears firstLift_, so misses before it can be repeated. The figure is dressed
    // after the setup pose, so that the reset cannot undo its clothes.
    if (firstLift_) {
        character_->setToSetupPose();
        dressCharacters();
        character_->startIdleWeightAnimation(true);
        return;
    }
    character_->skeleton()->setAnimationByName("weight_lifting_lose");
    require<QVAudio>().playSound(sounds::WeightLose);
    finishAfter(700ms);
}

}  // namespace game
