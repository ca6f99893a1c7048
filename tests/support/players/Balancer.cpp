/*
 * Notes the weight's offset from the middle at each step, works out from an older view where it is
 * heading, and pushes against that.
 */
#include "support/players/Balancer.hpp"

namespace support {

using namespace engine;
using game::Side;

namespace {

constexpr std::size_t kReactionSteps = 13;
constexpr std::size_t kGlanceSteps = 4;  ///< Over which it takes in the speed.
constexpr double kForesightSteps = 36;
constexpr double kTolerance = 14;

}  // namespace

void Balancer::act() {
    seen_.push_back(find("weight").value().center().x - 160);
    if (seen_.size() <= kReactionSteps + kGlanceSteps) return;
    seen_.pop_front();
    if (tired() || elapsed() < nextPush_) return;

    // Seventeen views are left here, so index 4 is 12 steps old and the front 16. Offsets of 10
    // and then 14 give a speed of 1 and a heading of 14 + 36 = 50 before jitter: a good player
    // pushes left.
    const double speed = (seen_[kGlanceSteps] - seen_.front()) / kGlanceSteps;
    const double heading = seen_[kGlanceSteps] + speed * kForesightSteps + jitter(7);
    if (std::abs(heading) < kTolerance) return;
    const bool leftwards = skill() == Skill::good ? heading > 0 : heading < 0;
    nextPush_ = elapsed() + push(leftwards ? Side::left : Side::right);
}

Millis Balancer::push(Side side) {
    const auto buttons = findAll("bt_dumbbellright");
    tap(1, (side == Side::left ? buttons.front() : buttons.back()).center());
    return Millis{160 + jitter(25)};
}

}  // namespace support
