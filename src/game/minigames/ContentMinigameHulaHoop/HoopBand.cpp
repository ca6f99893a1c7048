/*
 * Keeps a translucent strip whose height and position at the moment, even halfway through a tween,
 * decide whether the hoop is still held.
 */
#include "game/minigames/ContentMinigameHulaHoop/HoopBand.hpp"

#include "engine/base/Random.hpp"
#include "game/ui/Colors.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace game {
namespace {

constexpr double kRectSize = 80;
constexpr double kSizeDecreaseRatio = 0.2;
constexpr int kMostShrinks = 3;
constexpr double kDeltaPosition = 30;
constexpr Millis kScaleTime = 1500ms;
constexpr Millis kPosTime = 2000ms;

}  // namespace

HoopBand::HoopBand() : Rect(centerX(), centerY(), screenWidth(), kRectSize) {
    setFillColor({0, 1, 0, 0.5});
}

bool HoopBand::holds(double y) const {
    // At full size the band reaches 40 to either side of its middle; after three shrinks it
    // reaches 16.
    return std::abs(y - this->y()) <= kRectSize * yScale() / 2;
}

void HoopBand::makeHarder(TransitionControls& tweens) {
    if (++ticks_ % 2 == 0) {
        const double away = require<Random>().uniform() > 0.5 ? kDeltaPosition : -kDeltaPosition;
        offset_ = offset_ == 0 ? away : 0;
        // The target is counted from the screen's middle, not from the present y, so moves cannot
        // drift.
        tweens.transitionTo(*this, {.y = centerY() + offset_, .time = kPosTime});
    } else if (shrinks_ < kMostShrinks) {
        ++shrinks_;
        // The scale goes to 0.8, 0.6 and 0.4; after that, odd ticks change nothing.
        tweens.transitionTo(*this,
                            {.yScale = 1 - shrinks_ * kSizeDecreaseRatio, .time = kScaleTime});
    }
}

}  // namespace game
