#pragma once

#include <deque>

#include "game/minigames/frame/Side.hpp"
#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Pushes the barbell away from where it is heading, as seen a reaction time ago; once tired, no
/// more. A bad player mixes the buttons up.
class Balancer : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

protected:
    void act() override;

    /// Gives the time until it can push again.
    virtual engine::Millis push(game::Side side);

private:
    std::deque<double> seen_;  ///< How far right of the middle the barbell was, step by step.
    engine::Millis nextPush_{};
};

}  // namespace support
