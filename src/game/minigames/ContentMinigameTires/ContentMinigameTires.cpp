/*
 * Counts taps that match the side of the current tyre until the countdown runs out or a tap is
 * wrong. The track knows which tyre is current; this class judges the tap, scores it, handles the
 * time bonus and then tells the track to move. The countdown stands still until the first right
 * tap, and its events refresh the time shown and end the workout when time is up. A wrong tap
 * stops the clock, timers and tweens and finishes after a short wait.
 */
#include "game/minigames/ContentMinigameTires/ContentMinigameTires.hpp"

#include <fmt/format.h>

#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/ContentMinigameTires/ContentMinigameTiresStylesheet.hpp"
#include "game/minigames/ContentMinigameTires/TireTrack.hpp"
#include "game/minigames/frame/GadgetImage.hpp"
#include "game/model/Case.hpp"
#include "game/ui/BannerHolder.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/core/display/ImageSheets.hpp"
#include "qvlibrary/core/display/Sprites.hpp"
#include "qvlibrary/style/Texts.hpp"

namespace game {
namespace {

namespace style = ContentMinigameTiresStylesheet;

constexpr Seconds kMinigameTime{15};
constexpr Seconds kTimeIncrease{5};
// Right taps from one clock to the next. The clock placed on tap 40 goes on the passed tyre, which
// becomes current again five taps later, so it is taken on tap 45 and the next one on tap 85.
constexpr int kTimeBonusDelay = 40;

constexpr double kMainRowRise = 100;  ///< Above the banner, or the screen's foot.
constexpr double kTinyScale = 0.0001;

}  // namespace

ContentMinigameTires::ContentMinigameTires(QVContentStack& stack)
    : ContentMinigame(stack, Workout::tires, {}),
      chronometer_({.tick = 10ms, .countdown = true, .initialTime = kMinigameTime}) {
    const auto goldTire = gadgetImage(client(), &Equipment::tireImageName);
    hasGoldTire_ = goldTire.has_value();
    const double banner = BannerHolder::adsRemoved() ? 0 : BannerHolder::kHeight;
    track_ = add<TireTrack>(goldTire.value_or("tire"), screenBottom() - banner - kMainRowRise);
    track_->toBack();

    timeHolder_ = put(newHolder({.style = style::Time}), screenLeft() + 48, playTop() + 20);
    timeHolder_->setScale(0.9);
    showTime();

    const Vec2 first = track_->currentPlace();
    tapText_ = put(newText({.style = style::Tap, .label = "Tap!"}), first.x, first.y - 4);
    addTouchHalves(
        [this](Side side) { side == track_->currentSide() ? onCorrectTap() : onWrongTap(); });
}

void ContentMinigameTires::onWorkoutStart() {
    holdUntilStop(require<ChronometerEvents>().listen([this](const ChronometerEvent& event) {
        // Events are matched by address, so a tick or an end of another chronometer has no effect
        // here.
        if (event.target == &chronometer_) onChronometerEvent(event);
    }));
}

void ContentMinigameTires::onCorrectTap() {
    // The hint doubles as the sign that the countdown has not started yet.
    if (tapText_) {
        removeAndReset(tapText_);
        chronometer_.reset();
        chronometer_.start();
    }
    auto& audio = require<QVAudio>();
    hasGoldTire_ ? audio.playSound(sounds::TiresGold) : audio.playSound(sounds::TiresCorrect);
    ++points;

    if (++hits_ == kTimeBonusDelay) {
        hits_ = 0;
        track_->addTimeBonus();
    }
    // Looks at the current tyre, so it has to come before move, which makes the next one current.
    // A clock placed just above sits on the passed tyre and is not taken by the same tap.
    if (track_->removeTimeBonus()) {
        chronometer_.increaseTime(kTimeIncrease);
        showTimeBonusEffect();
    }
    track_->move(*this);
}

void ContentMinigameTires::onWrongTap() {
    require<QVAudio>().playSound(sounds::TiresWrong);
    track_->addHole();
    deactivate();
    chronometer_.stop();
    stopAllTimers();
    cancelAllTransitions();
    finishAfter(700ms);
}

void ContentMinigameTires::showTimeBonusEffect() {
    const Vec2 place{centerX(), centerY() - 40};
    const auto frames =
        frameIndexesFromImageSheetByFormat(*style::sheet.info(), "time_feedback%02d", 1, 10);
    const auto clock = put(newSprite(style::sheet.load(), {{"ring", frames, 500ms, Repeat::once}}));
    clock->setPosition(place);
    addSelfRemoveToSprite(*clock, SpriteEvent::Phase::ended);
    clock->play();
    require<QVAudio>().playSound(sounds::RunningTimeBonus);
    startTimer(150ms, [this, place] { showTimeIncrease(place - Vec2{6, 3}); });
}

void ContentMinigameTires::showTimeIncrease(Vec2 place) {
    const auto label = fmt::format("+{}", kTimeIncrease.count());
    const auto text =
        put(newText({.style = style::TimeIncrease, .label = label}), place.x, place.y);
    // Given to both outcomes of the shrinking tween, so that the label also goes when a wrong tap
    // cancels the tweens.
    const auto remove = [text] { text->removeSelf(); };
    text->setScale(kTinyScale);
    transitionTo(text, {.scale = 1, .time = 150ms, .easing = easing::outQuad});
    transitionTo(text, {.scale = kTinyScale,
                        .time = 150ms,
                        .delay = 460ms,
                        .easing = easing::inBack,
                        .onComplete = remove,
                        .onCancel = remove});
}

void ContentMinigameTires::onChronometerEvent(const ChronometerEvent& event) {
    showTime();
    if (event.phase != ChronometerEvent::Phase::timeUp) return;
    require<QVAudio>().playSound(sounds::RunningTimesUp);
    finish();
}

void ContentMinigameTires::showTime() {
    // Rounded up, so that 00 shows only when the time is gone: 14.2 seconds read 15, and 0.3 read
    // 01.
    timeHolder_->setValue(fmt::format("{:02.0f}", std::ceil(chronometer_.time().count())));
}

}  // namespace game
