#pragma once

#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Taps the next tyre about four times a second, from the first on; once tired, it taps beside it.
class TireRunner : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

protected:
    void act() override;
    virtual void stepOn(engine::Vec2 place) { tap(1, place); }

private:
    std::optional<double> mainRow_;
    engine::Millis nextTap_{};
};

}  // namespace support
