#pragma once

#include <string>

#include "game/minigames/frame/Side.hpp"
#include "support/players/WorkoutPlayer.hpp"

namespace support {

/// Watches the track of aerobics and dumbbells, and answers each pose a moment after it has become
/// the next. Once tired, it answers wrongly.
class BeatPlayer : public WorkoutPlayer {
public:
    using WorkoutPlayer::WorkoutPlayer;

protected:
    void act() override;

    virtual bool isTarget(std::string_view frame) const = 0;
    virtual bool isPose(std::string_view frame) const = 0;
    virtual void answer(std::string_view pose, bool wrongly) = 0;

private:
    double distance_ = 0;  ///< Of the next pose from the target, a step ago.
    std::optional<engine::Millis> answerAt_;
};

/// Swipes the way of each arrow.
class Dancer : public BeatPlayer {
public:
    using BeatPlayer::BeatPlayer;

protected:
    void act() override;
    virtual void swipe(engine::Vec2 way);

private:
    bool isTarget(std::string_view frame) const final;
    bool isPose(std::string_view frame) const final;
    void answer(std::string_view pose, bool wrongly) final;

    engine::Vec2 way_;
    int swiped_ = 0;  ///< Steps of the swipe so far.
};

/// Holds the buttons of each silhouette's raised arms.
class DumbbellLifter : public BeatPlayer {
public:
    using BeatPlayer::BeatPlayer;

protected:
    virtual void hold(game::Side side, bool down);

private:
    bool isTarget(std::string_view frame) const final { return frame == "empty_slot"; }
    bool isPose(std::string_view frame) const final { return frame.starts_with("silhouette"); }
    void answer(std::string_view pose, bool wrongly) final;
};

}  // namespace support
