#include "desktop/window/Fingers.hpp"
#include "support/WorkoutTest.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"

namespace game {
namespace {

using namespace support;
using Key = desktop::Fingers::Key;

/// Presses A and D in turn.
class KeyboardRunner : public Runner {
public:
    using Runner::Runner;

private:
    void stride(Vec2 hint) override {
        const bool left = hint.x < 160;
        keys_.release(left ? Key::rightCorner : Key::leftCorner);
        keys_.press(left ? Key::leftCorner : Key::rightCorner);
    }

    desktop::Fingers keys_;
};

/// Holds C while the marker is behind, and changes its mind at most five times a second.
class KeyboardCyclist : public PacePlayer {
public:
    using PacePlayer::PacePlayer;

private:
    void keepPace(double behind) override {
        if ((behind > 0) != held_ && elapsed() - changed_ >= 200ms) {
            held_ = !held_;
            changed_ = elapsed();
            held_ ? keys_.press(Key::pedal) : keys_.release(Key::pedal);
        }
        keys_.advance();
    }

    desktop::Fingers keys_;
    bool held_ = false;
    Millis changed_{};
};

class WorkoutPlayers : public WorkoutTest {
protected:
    template <class Player>
    int pointsOf(const Route<>& workout, Skill skill) {
        openWorkout(workout);
        Player(driver(), skill).play();
        return resultPoints();
    }

    template <class Player>
    void expectSkillToPay(const Route<>& workout) {
        EXPECT_LT(pointsOf<Player>(workout, Skill::bad), 80);
        EXPECT_GT(pointsOf<Player>(workout, Skill::good), 160);
    }
};

TEST_F(WorkoutPlayers, Run) {
    expectSkillToPay<Runner>(routes::minigameRun);
    EXPECT_GT(pointsOf<KeyboardRunner>(routes::minigameRun, Skill::good), 160);
}

TEST_F(WorkoutPlayers, Cycle) {
    expectSkillToPay<Cyclist>(routes::minigamePedal);
    EXPECT_GT(pointsOf<KeyboardCyclist>(routes::minigamePedal, Skill::good), 160);
}

// These two hold and tap the centre of the screen, which is what the space bar does.

TEST_F(WorkoutPlayers, Lift) {
    expectSkillToPay<Lifter>(routes::minigameWeight);
}

TEST_F(WorkoutPlayers, JumpTheRope) {
    expectSkillToPay<RopeJumper>(routes::minigameRope);
}

}  // namespace
}  // namespace game
