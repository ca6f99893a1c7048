#pragma once

#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Takes the tempo from the rope's way up, and jumps as it comes down; once tired, no more.
class RopeJumper : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

private:
    void act() override;

    std::optional<double> ropeY_;
    std::optional<engine::Millis> risingSince_;
    std::optional<engine::Millis> jumpAt_ = engine::Millis{300};
};

}  // namespace support
