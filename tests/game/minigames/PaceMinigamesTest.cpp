/*
 * Checks the running and cycling workouts, where moves push a marker along a bar and each step
 * lets it slip back. The tests send single taps or finger moves and read the value from the
 * marker's place on the screen. Expected values therefore hold the gain of a move less the loss of
 * the steps it took.
 */
#include "engine/base/Numbers.hpp"
#include "support/WorkoutTest.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;

constexpr Vec2 kLeft{60, 300};
constexpr Vec2 kRight{260, 300};
constexpr Vec2 kPedals{160, 361};

class PaceMinigames : public WorkoutTest {
protected:
    /// The bar's value, as its marker shows it.
    double marker() { return (waitFor("slider").center().x - 15) / 2.9; }

    /// One move a step, from the angle at which the last turn ended; above 0 is anticlockwise.
    void turn(double degreesAMove, int moves) {
        for (int move = 0; move < moves; ++move) {
            // With y growing downwards, a smaller angle is further anticlockwise: from 0, on the
            // right of the pedals, -90 is straight above them.
            degrees_ -= degreesAMove;
            touchPedals(TouchPhase::moved);
        }
    }

    void touchPedals(TouchPhase phase) {
        const double angle = toRadians(degrees_);
        driver().touch(phase, 1, kPedals + Vec2{std::cos(angle), std::sin(angle)} * 100);
        driver().step();
    }

private:
    double degrees_ = 0;
};

TEST_F(PaceMinigames, RunningCountsOnlyTapsInTurnBeginningOnTheRight) {
    startWorkout(routes::minigameRun);
    driver().tap(kLeft);
    EXPECT_NEAR(marker(), 0, 0.01);
    EXPECT_GT(waitFor("bt_press_notpressed").xMin, 160);

    driver().tap(kRight);
    // A tap takes two steps, each losing 0.415, so 4.558 - 0.83 = 3.728 is left. The second tap on
    // the same side gains nothing and only loses another 0.83.
    EXPECT_NEAR(marker(), 4.558 - 2 * 0.415, 0.01);
    EXPECT_LT(waitFor("bt_press_notpressed").xMax, 160);
    driver().tap(kRight);
    EXPECT_NEAR(marker(), 4.558 - 4 * 0.415, 0.01);

    wait(20s);
    EXPECT_EQ(topScreen(), "ContentMinigameRun") << "it cannot be lost below 30";
}

TEST_F(PaceMinigames, RunningScoresFromTheTapAfterTheOneThatReachesThirty) {
    startWorkout(routes::minigameRun);
    int taps = 0;
    const auto stride = [&] { driver().tap(taps++ % 2 == 0 ? kRight : kLeft); };
    // The marker is read after the two steps of the tap, so their loss is added back to see
    // whether the tap itself reached 30. `taps` runs on into the next loop, which keeps the sides
    // alternating.
    while (marker() + 2 * 0.415 < 30)
        stride();
    for (int scored = 0; scored < 9; ++scored)
        stride();
    EXPECT_EQ(resultPoints(), 6);
}

TEST_F(PaceMinigames, RunningEndsWithTheMarkerJustPastTheEdgeItCrossed) {
    startWorkout(routes::minigameRun);
    for (int taps = 0; topScreen() == "ContentMinigameRun"; ++taps) {
        driver().tap(taps % 2 == 0 ? kRight : kLeft);
    }
    const double barY = waitFor("bar_base").center().y;
    const double markerX = waitFor("slider").center().x;
    for (const Description& seen : driver().tree()) {
        if (seen.value != "rect" || std::abs(seen.bounds.center().y - barY) > 1) continue;
        // The marker has to stop about 1.2 past the right edge of the zone, so the crossing was
        // noticed at once and the marker did not run on.
        EXPECT_NEAR(markerX - seen.bounds.xMax, 1.2, 0.5);
        return;
    }
    FAIL() << "there is no zone";
}

TEST_F(PaceMinigames, CyclingCountsAnticlockwiseStepsOfMoreThanFiveDegrees) {
    startWorkout(routes::minigamePedal);
    touchPedals(TouchPhase::began);
    // The first move goes to 10 degrees and sets the mark. Going on to 80 does not shift it, so
    // after seven moves back the finger is at 10 again, and then at 6, only 4 past the mark.
    turn(-10, 8);
    turn(10, 7);
    turn(2, 2);
    EXPECT_NEAR(marker(), 0, 0.01) << "the finger is only 4 degrees past its first move";
    // Reaches 4 degrees, 6 past the mark and so over the limit of 5: one gain of 1.3125, less 0.5
    // for the step.
    turn(2, 1);
    EXPECT_NEAR(marker(), 1.3125 - 0.5, 0.01);

    // A whole circle, which leaves the band at the top and passes the seam on the left.
    for (int move = 0; move < 30; ++move) {
        const double before = marker();
        turn(12, 1);
        EXPECT_GT(marker(), before) << move;
    }
}

TEST_F(PaceMinigames, CyclingTooFastOpensOneResult) {
    startWorkout(routes::minigamePedal);
    touchPedals(TouchPhase::began);
    // The finger goes on turning long after the game is lost, and the further moves must not open
    // a second result.
    turn(12, 900);
    EXPECT_THAT(screens(), ElementsAre(_, "ContentMinigamePedal", "ContentMinigameOver"));
}

}  // namespace
}  // namespace game
