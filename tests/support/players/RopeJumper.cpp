/*
 * Times the rope's rise and plans the next jump from it when the rope turns downwards; the first
 * jump has a fixed time, as no rise has been measured yet.
 */
#include "support/players/RopeJumper.hpp"

namespace support {

using namespace engine;

void RopeJumper::act() {
    const double y = find("tile_rope").value().center().y;
    const double moved = y - ropeY_.value_or(y);
    ropeY_ = y;

    if (moved < -0.01 && !risingSince_) risingSince_ = elapsed();
    if (moved > 0.01 && risingSince_) {
        const Millis halfTurn = elapsed() - *risingSince_;
        const Millis early{(skill() == Skill::good ? 80 : 250) + jitter(50)};
        // After a rise of 400 ms a good player jumps 360 - 80 = 280 ms past the turn, before
        // jitter.
        jumpAt_ = elapsed() + halfTurn * 0.9 - early;
        risingSince_.reset();
    }
    if (jumpAt_ && elapsed() >= *jumpAt_ && !tired()) {
        jumpAt_.reset();
        tap(1, {160, 240});
    }
}

}  // namespace support
