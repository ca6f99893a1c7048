#include "game/minigames/ContentMinigamePedal/ContentMinigamePedal.hpp"

#include "engine/base/Numbers.hpp"
#include "engine/display/Stage.hpp"
#include "game/config/QVAudioConfig.hpp"
#include "game/minigames/ContentMinigamePedal/Bike.hpp"
#include "game/minigames/ContentMinigamePedal/ContentMinigamePedalData.hpp"
#include "game/ui/Character.hpp"
#include "game/ui/GeneralStylesheet.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

const SpriteSheet kSheet = sheetIn(minigamePedalContentResourcesFolder, "ContentMinigamePedal");

constexpr double kBarDiscount = 0.5;
constexpr double kTurnValue = 0.00525;

/// A turn of more degrees than this is a step.
constexpr double kStepAngle = 5;

/// The figure pedals round a point this far above its origin.
constexpr double kCrankHeight = 45;

double degreesOf(Vec2 offset) {
    return toDegrees(std::atan2(offset.y, offset.x));
}

/// The degrees from one offset to the other; above 0 is anticlockwise on the screen.
double turnBetween(Vec2 from, Vec2 to) {
    const double before = degreesOf(from);
    const double after = degreesOf(to);
    if (before > 90 && after < -90) return before - after - 360;
    if (before < -90 && after > 90) return before - after + 360;
    return before - after;
}

}  // namespace

ContentMinigamePedal::ContentMinigamePedal(QVContentStack& stack)
    : PaceMinigame(stack, Workout::pedal, {},
                   {kBarDiscount, ContentMinigamePedalData::greenAreaTransitions}) {
    const auto holder = put(newImage(kSheet.frame("pedals_holder")), centerX(), centerY() + 170);
    pedalsCenter_ = holder->position() - Vec2{0, 49};

    // The figure is made first, so that in each frame the pedals follow feet that have moved.
    character_ = addCharacter(pedalsCenter_ + Vec2{0, kCrankHeight});
    bike_ = make<Bike>(character_);
    bike_->setPosition(holder->position() - Vec2{0, 46} - character_->position());
    character_->ride(*bike_);

    addBar(kSheet, 1);
    addTouchSurface({screenLeft(), centerY() + 30, screenRight(), centerY() + 230},
                    [this](const TouchEvent& event) { touchRectEventListener(event); });
}

void ContentMinigamePedal::onWorkoutStart() {
    character_->skeleton()->addAnimationByName("bike", true);
    if (const auto played = require<QVAudio>().playSound(sounds::CyclingLoop)) {
        cyclingLoop_ = played->source;
    }
    startAutoUpdate();
}

void ContentMinigamePedal::onWorkoutStop() {
    require<QVAudio>().stopSound(sounds::CyclingLoop);
    bike_->gameObject_stop();
}

void ContentMinigamePedal::showPace(double value) {
    bike_->timeScale = 0.35 * std::exp(0.022 * value);
    cyclingLoop_.setPitch(1 + 0.005 * barValue());
    character_->setTimeScale(std::max(value / 60, 0.3));
}

void ContentMinigamePedal::touchRectEventListener(const TouchEvent& event) {
    if (event.phase == TouchPhase::began) require<Stage>().setFocus(*event.target);
    if (event.phase == TouchPhase::moved) dragTo(event.position());
}

void ContentMinigamePedal::dragTo(Vec2 point) {
    if (!lastPoint_) lastPoint_ = point;
    if (turnBetween(*lastPoint_ - pedalsCenter_, point - pedalsCenter_) <= kStepAngle) return;
    lastPoint_ = point;
    scoreStroke();

    // The step's own tick may end the workout, but what it drains does not last.
    const double value = barValue();
    updateBar();
    moveBarTo(value + kTurnValue * (250 - std::pow(value, 1.14)));
}

}  // namespace game
