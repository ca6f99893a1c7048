#pragma once

#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Lets go near the middle of the bands; once tired, only when the weight is far above them.
class Lifter : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

private:
    void act() override;
    double bandsMiddle() const;

    double releaseY_ = 0;
    engine::Millis rested_{};
    bool hasScored_ = false;
};

}  // namespace support
