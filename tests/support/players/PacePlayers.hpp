#pragma once

#include <deque>

#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Watches the pace bar of running and cycling.
class PacePlayer : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

protected:
    /// `behind` is how far the marker was left of the zone's middle a reaction time ago.
    virtual void keepPace(double behind) = 0;

    /// Runs in place of `keepPace` once the player is tired.
    virtual void rest() {}

private:
    void act() final;

    std::deque<double> seen_;
};

/// Taps where the hint is, from five to ten times a second.
class Runner : public PacePlayer {
public:
    using PacePlayer::PacePlayer;

protected:
    virtual void stride(engine::Vec2 hint);

private:
    void keepPace(double behind) final;

    double stride_ = 1;  ///< How much of the time between two taps has passed.
};

/// Circles the pedals, up to twice a second.
class Cyclist : public PacePlayer {
public:
    using PacePlayer::PacePlayer;

private:
    void keepPace(double behind) override;

    double degrees_ = 0;
};

}  // namespace support
