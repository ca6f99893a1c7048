#include "support/players/Lifter.hpp"

namespace support {

using namespace engine;

namespace {

constexpr Vec2 kGrip{160, 240};
constexpr Millis kBreath{350};

// From the middle of the bands.
constexpr double kDown = 101;
constexpr double kFarTooHigh = -60;

}  // namespace

double Lifter::bandsMiddle() const {
    // The banner's strip and the ad lie at the foot of the screen.
    auto bands = findAll("rect");
    std::erase_if(bands, [](const Bounds& band) { return band.yMax > 300; });
    return (bands.at(0).yMin + bands.back().yMax) / 2;
}

void Lifter::act() {
    const double y = find("weight").value().center().y;
    hasScored_ = hasScored_ || find("icon_good") || find("icon_perfect");
    if (isDown(1)) {
        if (y <= releaseY_) release(1);
        return;
    }
    if (y > bandsMiddle() + kDown) rested_ += kStep;
    if (rested_ < kBreath) return;
    rested_ = {};

    // Before the first score a miss would not end the workout.
    const bool givesUp = tired() && hasScored_;
    releaseY_ = bandsMiddle() + (givesUp ? kFarTooHigh : jitter(skill() == Skill::good ? 6 : 20));
    press(1, kGrip);
}

}  // namespace support
