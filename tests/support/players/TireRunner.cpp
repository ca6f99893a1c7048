/*
 * Remembers the height of the "Tap!" hint for when it is gone, and taps the tyre nearest to that
 * row.
 */
#include "support/players/TireRunner.hpp"

namespace support {

using namespace engine;

void TireRunner::act() {
    if (const auto hint = find("Tap!")) mainRow_ = hint->center().y;
    if (elapsed() < nextTap_) return;
    nextTap_ = elapsed() + Millis{(skill() == Skill::good ? 230 : 420) + jitter(50)};

    const auto offRow = [this](const Bounds& tire) {
        return std::abs(tire.center().y - mainRow_.value());
    };
    const Vec2 tire = std::ranges::min(findAll("tire"), {}, offRow).center();
    // The miss is mirrored about x 160: a tyre at 100 is answered at 220.
    stepOn(tired() ? Vec2{320 - tire.x, tire.y} : tire);
}

}  // namespace support
