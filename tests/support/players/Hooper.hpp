#pragma once

#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Taps where the hint is, sooner while the hoop is below the band's middle; once tired, no more.
class Hooper : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

protected:
    void act() override;
    virtual void sway(engine::Vec2 hint) { tap(1, hint); }

private:
    double bandMiddle() const;

    engine::Millis nextTap_{};
};

}  // namespace support
