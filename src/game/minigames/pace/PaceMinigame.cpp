/*
 * Drives the bar from two sides: a timer drains it and strokes push it up, and both go through
 * moveBarTo, which checks the new value. The first check that finds 30 starts the zone's script;
 * later ones compare the bar with the zone and finish the workout outside it.
 */
#include "game/minigames/pace/PaceMinigame.hpp"

namespace game {
namespace {

constexpr double kStartingValue = 30;

/// How far beyond the zone the marker is left, to show which edge it crossed.
constexpr double kOvershoot = 0.5;

}  // namespace

PaceMinigame::PaceMinigame(QVContentStack& stack, Workout workout, Options options, Rules rules)
    : ContentMinigame(stack, workout, options), rules_(rules) {}

void PaceMinigame::addBar(const SpriteSheet& sheet, double zoneHeight) {
    bar_ = add<PaceBar>(sheet, zoneHeight);
}

void PaceMinigame::startAutoUpdate() {
    startTimer(
        "autoUpdateTimer", 10ms, [this] { updateBar(); }, Repeat::forever);
}

void PaceMinigame::updateBar() {
    const double value = barValue() - rules_.barDiscount;
    moveBarTo(value);
    // Gets the drained value as it was before the bar clamped it.
    showPace(value);
}

void PaceMinigame::scoreStroke() {
    if (didInitialVerification_) ++points;
}

void PaceMinigame::moveBarTo(double value) {
    if (!active()) return;
    bar_->setValue(value);
    checkValue();
}

void PaceMinigame::checkValue() {
    const double value = barValue();
    // Until the start value is reached the zone is not consulted, so a low bar cannot end the
    // workout.
    if (!didInitialVerification_) {
        didInitialVerification_ = value >= kStartingValue;
        if (didInitialVerification_) startGreenAreaMovements();
        return;
    }
    const Interval zone = bar_->zone();
    if (zone.contains(value)) return;
    // Sets the bar directly, because moveBarTo would run this check again.
    bar_->setValue(value < zone.low ? zone.low - kOvershoot : zone.high + kOvershoot);
    finish();
}

// Each finished move starts the next. With five steps the order is 0, 1, 2, 3, 4, 3, 4 and so on,
// so a script needs at least two. The script is a span, and its steps must outlive the workout.
void PaceMinigame::startGreenAreaMovements(std::size_t step) {
    const ZoneScript script = rules_.greenAreaTransitions;
    const std::size_t next =
        step + 1 < script.size() ? step + 1 : script.size() - kTransitionLoopAmount;
    const ZoneStep& move = script[step];
    transitionTo(bar_->greenArea(),
                 {.x = move.x,
                  .xScale = move.xScale,
                  .time = move.time,
                  .delay = move.delay,
                  .onComplete = [this, next] { startGreenAreaMovements(next); }});
}

}  // namespace game
