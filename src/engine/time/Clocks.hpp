#pragma once

#include "engine/time/Duration.hpp"

namespace engine {

/// Game time since the launch. Each step moves it on, so it stands still within a step and while
/// the game is suspended.
class LaunchClock {
public:
    virtual ~LaunchClock() = default;

    virtual Millis now() const { return elapsed_; }
    void advance(Millis time) { elapsed_ += time; }

private:
    Millis elapsed_{};
};

/// The time of day, since the epoch. It can jump either way.
class WallClock {
public:
    virtual ~WallClock() = default;

    virtual Seconds now() const;
};

/// A wall clock that follows the launch clock from a chosen moment.
class VirtualWallClock : public WallClock {
public:
    explicit VirtualWallClock(Seconds atLaunch) : atLaunch_(atLaunch) {}

    Seconds now() const override;
    void skip(Seconds time) { atLaunch_ += time; }

private:
    Seconds atLaunch_;
};

Millis launchTime();
Seconds wallTime();

/// The wall time in whole seconds, as it is stored.
std::int64_t epochSeconds();

}  // namespace engine
