/*
 * Stacks the dial from three pictures, with the needle between background and front, and turns the
 * needle in proportion to the lean.
 */
#include "game/minigames/ContentMinigameBarbell/TiltMeter.hpp"

#include "game/minigames/frame/MinigameStylesheet.hpp"
#include "qvlibrary/style/Images.hpp"

namespace game {
namespace {

using MinigameStylesheet::runSheet;

constexpr double kDialY = -32;
constexpr double kHubY = -9;
constexpr double kNeedleSweep = 64;

}  // namespace

TiltMeter::TiltMeter() {
    put(newImage(runSheet.frame("mitter_bg")), 0, kDialY);
    needle_ = put(newImage(runSheet.frame("mitter_needlle")), 0, kHubY);
    needle_->setAnchorY(1.5);
    put(newImage(runSheet.frame("mitter_front")), 0, kDialY)->setScale(1.1);
}

void TiltMeter::show(double lean) {
    // Nothing is clamped: 0.5 gives 32 degrees, and a lean beyond 1 goes past 64.
    needle_->setRotation(lean * kNeedleSweep);
}

}  // namespace game
