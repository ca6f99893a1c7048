/*
 * Runs the rope workout as a chain of judged turns. A touch makes the client jump, and the first
 * one also starts the rope after a short wait. A turn is two chained tweens, up behind the client
 * and down in front; at its end the start of the last jump is compared with the moment the rope
 * was at the feet. A cleared turn scores, quickens the tempo and starts the next, while a failed
 * one ends the workout.
 */
#include "game/minigames/ContentMinigameRope/ContentMinigameRope.hpp"

#include "engine/base/Random.hpp"
#include "engine/time/Clocks.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/frame/GadgetImage.hpp"
#include "game/minigames/frame/Praise.hpp"
#include "game/model/Case.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/motion/QVEasing.hpp"
#include "qvlibrary/style/TiledImage.hpp"

namespace game {
namespace {

constexpr Millis kInitialDelay = 200ms;
constexpr Millis kFinalDelay = 800ms;
constexpr RopeTimes kFirstTimes;
constexpr double kRopePeriodVariation = 0.15;
// Reached when the jump time falls below about 345 ms, some 12 seconds in; from there the figure's
// speed stays put while the judged jump time goes on shrinking.
constexpr double kMaxJumpSpeed = 1.35;

/// The share of a turn after which the rope is at the feet.
constexpr double kTargetShare = 0.95;

/// A jump that starts less than this share of its length before the rope comes is perfect.
constexpr double kPerfectFraction = 0.3;
constexpr double kGoodPoints = 5;
constexpr double kPerfectPoints = 12;

// The rope's path, from the screen's centre, and its vertical scale midway behind and in front.
constexpr double kRopeMaxY = 170;
constexpr double kRopeMinY = -165;
constexpr double kMinRopeScale = 0.85;
constexpr double kMaxRopeScale = 1.15;

constexpr char kMoveTween[] = "ropeMoveTransition";
constexpr char kScaleTween[] = "ropeScaleTransition";

}  // namespace

ContentMinigameRope::ContentMinigameRope(QVContentStack& stack)
    : ContentMinigame(stack, Workout::rope, {.touchLock = false}) {
    character_ = addCharacterOnMat({centerX(), centerY() + 165});

    const auto tile = gadgetImage(client(), &Equipment::ropeImageName).value_or("tile_rope1");
    // The two have a group to themselves, in which the rope changes sides.
    const auto jumper = add<Group>();
    rope_ = jumper->put(
        newTiledImage({.image = general::tilesSheet.frame(tile), .width = 2 * screenWidth()}),
        centerX(), centerY() + kRopeMaxY);
    jumper->insert(character_);

    addTouchSurface(wholeScreen(), [this](const TouchEvent& event) { onTouchEvent(event); });
}

void ContentMinigameRope::onWorkoutStart() {
    character_->startIdleRopeAnimation();
    // The tempo counts from here and not from the first tap: after a wait of 10 seconds the first
    // turn is still slow, but the next has at least 600 ms off its base period.
    initialTime_ = launchTime();
    rope_->setYScale(1);
}

void ContentMinigameRope::onTouchEvent(const TouchEvent& event) {
    if (event.phase != TouchPhase::began) return;
    // Read before jump(), which fills lastJumpTime_. The first jump cannot be refused, so the rope
    // moves only once there is a jump for isJumping to read.
    const bool firstJump = !lastJumpTime_;
    jump();
    if (firstJump) startTimer(kInitialDelay, [this] { startMoveRope(); });
}

// A tap that comes too soon is dropped, not kept for later: at the first tempo a tap 600 ms after
// the last jump does nothing, and one after 700 ms jumps.
bool ContentMinigameRope::canJump() const {
    return !lastJumpTime_ || launchTime() - *lastJumpTime_ > times_.jumpDelay;
}

void ContentMinigameRope::jump() {
    if (!canJump()) return;
    auto& audio = require<QVAudio>();
    audio.playSound(character_->gender() == Gender::male ? sounds::RopeManJump
                                                         : sounds::RopeWomanJump);
    audio.playSound(sounds::RopeJump);
    character_->setTimeScale(
        std::min(kMaxJumpSpeed, kFirstTimes.jumpDuration / times_.jumpDuration));
    character_->jump();
    lastJumpTime_ = launchTime();
}

void ContentMinigameRope::startMoveRope() {
    // The extra is scaled by the first period, not the current one, so it weighs more as turns get
    // shorter: a draw of 0.5 adds 135 ms to 1800 as well as to 500.
    const Millis turn = times_.ropePeriod +
                        require<Random>().uniform() * kRopePeriodVariation * kFirstTimes.ropePeriod;
    // The target is fixed now but judged when the turn ends, so a jump begun in the last 5 percent
    // gives a share below 0 and clears the turn as perfect.
    const auto judge = [this, target = launchTime() + kTargetShare * turn] {
        rope_->toBack();
        if (checkTiming(target)) startMoveRope();
    };
    moveRopeUp(turn / 2, [this, turn, judge] { moveRopeDown(turn / 2, judge); });
}

void ContentMinigameRope::moveRopeUp(Millis time, Action onComplete) {
    rope_->toBack();
    require<QVAudio>().playSound(sounds::RopeGround);
    swingRope(centerY() + kRopeMinY, kMinRopeScale, time, std::move(onComplete));
}

void ContentMinigameRope::moveRopeDown(Millis time, Action onComplete) {
    rope_->toFront();
    require<QVAudio>().playSound(sounds::RopeAir);
    swingRope(centerY() + kRopeMaxY, kMaxRopeScale, time, std::move(onComplete));
}

/// Half a circle, seen from the front. It is one tween and not two quarters, since each tween ends
/// on a frame, and what a turn overruns comes off the player's time to jump.
void ContentMinigameRope::swingRope(double toY, double midwayScale, Millis time,
                                    Action onComplete) {
    rope_->setYScale(1);
    transitionTo(
        rope_,
        {.yScale = midwayScale, .time = time, .easing = QVEasing::loopEasing(easing::outSine)},
        kScaleTween);
    transitionTo(
        rope_,
        {.y = toY, .time = time, .easing = easing::inOutSine, .onComplete = std::move(onComplete)},
        kMoveTween);
}

// With a jump of 466 ms, one begun 100 ms before the target gives 0.21 and is perfect, 233 ms
// gives 0.5 and is good, and 466 ms or more counts as landed.
std::optional<double> ContentMinigameRope::isJumping(Millis target) const {
    const double fraction = (target - *lastJumpTime_) / times_.jumpDuration;
    if (fraction >= 1) return std::nullopt;
    return fraction;
}

bool ContentMinigameRope::checkTiming(Millis target) {
    const auto fraction = isJumping(target);
    if (!fraction) {
        trip();
        return false;
    }
    // Comes after isJumping, which measures the jump by the tempo of the turn just ended, and
    // before the next turn reads the new period.
    updateTimes();
    updateScore(*fraction);
    return true;
}

void ContentMinigameRope::updateTimes() {
    times_ = RopeTimes::after(launchTime() - initialTime_);
}

void ContentMinigameRope::updateScore(double fraction) {
    const Praise praise = fraction < kPerfectFraction ? Praise::perfect : Praise::good;
    points += praise == Praise::perfect ? kPerfectPoints : kGoodPoints;
    showMessage(*this, praise, {centerX(), centerY() + 110}, 50ms);
    startTimer(100ms, [praise] { require<QVAudio>().playSound(soundOf(praise)); });
}

void ContentMinigameRope::trip() {
    deactivate();
    require<QVAudio>().playSound(sounds::RopeMiss);
    character_->skeleton()->setAnimationByName("jumping_lose");
    finishAfter(kFinalDelay);
}

}  // namespace game
