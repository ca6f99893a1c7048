/*
 * Plays the two beat workouts through the screen alone, finding arrows, circles and lives by their
 * frame names. Arrows come in on the right and are judged on the left, so a test waits for one,
 * makes its gestures and waits for the arrival before it looks at the lives.
 */
#include "support/WorkoutTest.hpp"
#include "support/players/BeatPlayers.hpp"

namespace game {
namespace {

using namespace support;

// The way to swipe for each arrow's frame, with y growing downwards.
const std::map<std::string, Vec2> kWays{{"arrow_left", {-1, 0}},
                                        {"arrow_right", {1, 0}},
                                        {"arrow_up", {0, -1}},
                                        {"arrow_down", {0, 1}}};

class Aerobics : public WorkoutTest {
protected:
    /// Waits for an arrow to come in, and gives its frame.
    std::string nextArrow() {
        std::string next;
        const auto comesIn = [&] {
            for (const auto& [frame, way] : kWays) {
                for (const Bounds& place : findAll(frame)) {
                    // Only an arrow still beyond x = 300 counts as new; those further left came in
                    // earlier.
                    if (place.center().x > 300) next = frame;
                }
            }
            return !next.empty();
        };
        waitUntil(comesIn, "an arrow");
        return next;
    }

    void swipe(Vec2 way) { drag({160, 280}, Vec2{160, 280} + way * 60); }

    void waitForArrival(const std::string& arrow) {
        // at(0) throws if no such arrow is left, so an arrow that vanished early fails the test
        // instead of letting it wait on.
        waitUntil([&] { return findAll(arrow).at(0).center().x < 55; }, "the arrow to arrive");
    }

    void waitForLostLives(std::size_t count) {
        waitUntil([&] { return findAll("life2").size() == count; }, "a miss");
    }
};

TEST_F(Aerobics, ForgivesMissesUntilTheFirstMatchAndCountsTheLastGesture) {
    startWorkout(routes::minigameAerobics);
    std::string arrow = nextArrow();
    // The marker shares the arrow's ending: "arrow_left" from its sixth character on is "_left",
    // which makes "arrow_marker_left".
    EXPECT_TRUE(sees("arrow_marker" + arrow.substr(5)));
    swipe(kWays.at(arrow));
    // The tap spoils the right swipe made before it, but this miss comes before any match and so
    // costs nothing.
    tapAt(160, 280);
    waitForArrival(arrow);
    wait(400ms);
    EXPECT_FALSE(sees("life1"));

    arrow = nextArrow();
    swipe(-kWays.at(arrow));
    waitForArrival(arrow);
    // The reverse of the first arrow: a wrong swipe is put right by a later one, and the lives
    // appear with this first match.
    drag({160, 280}, Vec2{160, 280} + kWays.at(arrow) * 60, 2);
    wait(200ms);
    EXPECT_EQ(findAll("life1").size(), 3U);

    waitForLostLives(3);
    EXPECT_EQ(resultPoints(), 5);
}

TEST_F(Aerobics, HoldsAnArrowBackForAsLongAsTheHowToIsOpen) {
    startWorkout(routes::minigameAerobics);
    const std::string arrow = nextArrow();
    tap("bt_tutorial_notpressed");
    wait(5s);
    closeHowTo();
    wait(500ms);
    swipe(kWays.at(arrow));
    waitForArrival(arrow);
    wait(200ms);
    EXPECT_EQ(findAll("life1").size(), 3U);
}

using Dumbbells = Aerobics;

TEST_F(Dumbbells, StaysLostThroughTheHowToAndFinishesTwoSecondsAfterTheThirdMiss) {
    startWorkout(routes::minigameDumbbells);
    DumbbellLifter(driver(), Skill::good).playFor(8s);
    waitForLostLives(3);
    const auto standing = findAll("circle");

    tap("bt_tutorial_notpressed");
    wait(1s);
    closeHowTo();
    // A press on the left side must stay without effect, since the game is already lost.
    driver().touch(TouchPhase::began, 1, {50, 380});
    wait(1s);
    EXPECT_FALSE(sees("bt_dumbbellleft_pressed"));
    EXPECT_EQ(findAll("circle"), standing);
    EXPECT_EQ(topScreen(), "ContentMinigameDumbbells");
    // Makes 2.1 s of play since the third miss, the time under the how-to not counted.
    wait(1100ms);
    EXPECT_EQ(topScreen(), "ContentMinigameOver");
}

}  // namespace
}  // namespace game
