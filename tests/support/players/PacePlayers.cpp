/*
 * Measures at each step how far the slider lags behind the zone, and passes an aged measurement to
 * the subclass, which turns it into taps or a circling finger.
 */
#include "support/players/PacePlayers.hpp"

#include "engine/base/Numbers.hpp"

namespace support {

using namespace engine;

namespace {

constexpr std::size_t kReactionSteps = 12;
constexpr double kCircleRadius = 45;

}  // namespace

void PacePlayer::act() {
    if (tired()) return rest();
    const Bounds bar = find("bar_base").value();
    for (const Bounds& zone : findAll("rect")) {
        if (std::abs(zone.center().y - bar.center().y) > 1) continue;
        seen_.push_back(zone.center().x - find("slider").value().center().x);
    }
    // Twelve views are kept, so the front is 11 steps old; until they have gathered, the first
    // view is used again.
    if (seen_.size() > kReactionSteps) seen_.pop_front();
    keepPace(seen_.at(0));
}

void Runner::keepPace(double behind) {
    const double tapsASecond = std::clamp(7.2 + behind / 7 + jitter(2), 5.0, 10.0);
    stride_ += tapsASecond * Seconds(kStep).count();
    if (stride_ < 1) return;
    // Taking off 1 instead of clearing keeps the remainder, so the average tempo holds although
    // taps fall on whole steps.
    stride_ -= 1;
    stride(find("bt_press_notpressed").value().center());
}

void Runner::stride(Vec2 hint) {
    tap(hint.x < 160 ? 1 : 2, hint);
}

void Cyclist::keepPace(double behind) {
    // The angle falls, which is counter-clockwise on the screen as y grows downwards. A lag of 24
    // turns it by 6 degrees before jitter.
    degrees_ -= std::clamp(4 + behind / 12 + jitter(1.5), 1.0, 12.0);
    const Vec2 way{std::cos(toRadians(degrees_)), std::sin(toRadians(degrees_))};
    const Vec2 point = find("pedal_center").value().center() + way * kCircleRadius;
    isDown(1) ? move(1, point) : press(1, point);
}

}  // namespace support
