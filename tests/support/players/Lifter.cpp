#include "support/players/Lifter.hpp"

namespace support {

using namespace engine;

namespace {

constexpr Vec2 kGrip{160, 240};
constexpr Millis kBreath{350};

// From the middle of the bands.
constexpr double kDown = 110;
constexpr double kFarTooHigh = -60;

}  // namespace

double Lifter::bandsMiddle() const {
    // The banner's strip and the ad lie at the foot of the screen.
    auto bands = findAll("rect");
    std::erase_if(bands, [](const Bounds& band) { return band.yMax > 300; });
    return bands.at(0).center().y;
}

void Lifter::act() {
    const double y = find("weight").value().center().y;
    if (isDown(1)) {
        if (y <= releaseY_) release(1);
        return;
    }
    if (y > bandsMiddle() + kDown) rested_ += kStep;
    if (rested_ < kBreath) return;
    rested_ = {};
    releaseY_ = bandsMiddle() + (tired() ? kFarTooHigh : jitter(skill() == Skill::good ? 6 : 20));
    press(1, kGrip);
}

}  // namespace support
