/*
 * Lets simulated players go through whole workouts and checks that a good one earns far more than
 * a bad one. Most workouts are played a second time from a simulated keyboard, to show that the
 * keys serve as well as fingers do. The keyboard players inherit their decisions from the touch
 * players and replace only the step that carries them out.
 */
#include "desktop/window/Fingers.hpp"
#include "support/WorkoutTest.hpp"
#include "support/players/Balancer.hpp"
#include "support/players/BeatPlayers.hpp"
#include "support/players/Hooper.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"
#include "support/players/TireRunner.hpp"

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
        // The other key goes up first, so the two corners are not held at the same time.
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
        // Acts only if the wanted state differs from the present one and 200 ms have gone by since
        // the last change. As changed_ starts at zero, the first press also waits 200 ms.
        if ((behind > 0) != held_ && elapsed() - changed_ >= 200ms) {
            held_ = !held_;
            changed_ = elapsed();
            held_ ? keys_.press(Key::pedal) : keys_.release(Key::pedal);
        }
        // Runs on each call, also when no key has changed, so the keyboard keeps up with time.
        keys_.advance();
    }

    desktop::Fingers keys_;
    bool held_ = false;
    Millis changed_{};
};

Key cornerKey(bool left) {
    return left ? Key::leftCorner : Key::rightCorner;
}

/// Gives a player a keyboard.
template <class Player>
class AtKeys : public Player {
public:
    using Player::Player;

protected:
    /// Holds the key for as long as a quick finger does.
    void strike(Key key) {
        keys.press(key);
        // Notes when the key is due to go up, about 100 ms from now; act does the release.
        // Striking it again before then moves the time further on.
        struck_[key] = this->elapsed() + Millis{100 + this->jitter(25)};
    }

    desktop::Fingers keys;

private:
    // The order matters: keys that are due go up first, so the player may strike the same one
    // again in this very turn, and the keyboard advances last, with the new presses in it. Final,
    // so that a keyboard player changes single moves and not this order.
    void act() final {
        for (const auto& [key, until] : struck_) {
            if (this->elapsed() >= until) keys.release(key);
        }
        Player::act();
        keys.advance();
    }

    // Holds struck keys only. A key that a player presses directly is not in here, and stays down
    // until that player releases it.
    std::map<Key, Millis> struck_;
};

struct KeyboardDancer : AtKeys<Dancer> {
    using AtKeys::AtKeys;

    void swipe(Vec2 way) override {
        // A sideways part wins over an upward or downward one: {-1, 1} becomes a swipe to the
        // left.
        if (way.x != 0) return strike(way.x < 0 ? Key::swipeLeft : Key::swipeRight);
        strike(way.y < 0 ? Key::swipeUp : Key::swipeDown);
    }
};

struct KeyboardDumbbellLifter : AtKeys<DumbbellLifter> {
    using AtKeys::AtKeys;

    void hold(Side side, bool down) override {
        const Key key = cornerKey(side == Side::left);
        // Goes around strike, because a dumbbell is held for as long as the player decides and
        // must not drop after a tenth of a second.
        down ? keys.press(key) : keys.release(key);
    }
};

struct KeyboardTireRunner : AtKeys<TireRunner> {
    using AtKeys::AtKeys;

    void stepOn(Vec2 place) override { strike(cornerKey(place.x < 160)); }
};

struct KeyboardBalancer : AtKeys<Balancer> {
    using AtKeys::AtKeys;

    Millis push(Side side) override {
        // The key goes up by itself later on, in act.
        strike(cornerKey(side == Side::left));
        return 300ms;
    }
};

struct KeyboardHooper : AtKeys<Hooper> {
    using AtKeys::AtKeys;

    void sway(Vec2 hint) override { strike(cornerKey(hint.x < 160)); }
};

class WorkoutPlayers : public WorkoutTest {
protected:
    template <class Player>
    int pointsOf(const Route<>& workout, Skill skill) {
        openWorkout(workout);
        // A new player for each workout, so no held key or timing is carried over from the one
        // before. Its play has to return before the result can be read.
        Player(driver(), skill).play();
        return resultPoints();
    }

    template <class Player>
    void expectSkillToPay(const Route<>& workout) {
        // The wide gap between 80 and 160 leaves room for the chance in a player's timing, and
        // still fails if skill stops paying.
        EXPECT_LT(pointsOf<Player>(workout, Skill::bad), 80);
        EXPECT_GT(pointsOf<Player>(workout, Skill::good), 160);
    }
};

TEST_F(WorkoutPlayers, Run) {
    expectSkillToPay<Runner>(routes::minigameRun);
    // The keyboard is held to the same mark as the good touch player.
    EXPECT_GT(pointsOf<KeyboardRunner>(routes::minigameRun, Skill::good), 160);
}

TEST_F(WorkoutPlayers, Cycle) {
    expectSkillToPay<Cyclist>(routes::minigamePedal);
    EXPECT_GT(pointsOf<KeyboardCyclist>(routes::minigamePedal, Skill::good), 160);
}

TEST_F(WorkoutPlayers, Dance) {
    expectSkillToPay<Dancer>(routes::minigameAerobics);
    EXPECT_GT(pointsOf<KeyboardDancer>(routes::minigameAerobics, Skill::good), 160);
}

TEST_F(WorkoutPlayers, LiftDumbbells) {
    expectSkillToPay<DumbbellLifter>(routes::minigameDumbbells);
    EXPECT_GT(pointsOf<KeyboardDumbbellLifter>(routes::minigameDumbbells, Skill::good), 160);
}

TEST_F(WorkoutPlayers, RunTheTires) {
    expectSkillToPay<TireRunner>(routes::minigameTires);
    EXPECT_GT(pointsOf<KeyboardTireRunner>(routes::minigameTires, Skill::good), 160);
}

TEST_F(WorkoutPlayers, BalanceTheBarbell) {
    expectSkillToPay<Balancer>(routes::minigameBarbell);
    EXPECT_GT(pointsOf<KeyboardBalancer>(routes::minigameBarbell, Skill::good), 160);
}

TEST_F(WorkoutPlayers, KeepTheHoopUp) {
    expectSkillToPay<Hooper>(routes::minigameHulaHoop);
    EXPECT_GT(pointsOf<KeyboardHooper>(routes::minigameHulaHoop, Skill::good), 160);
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
