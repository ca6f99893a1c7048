/*
 * Times taps by the rope's place on the screen and checks the judgement, the points and the way
 * out of the rope workout. The rope rests until a first tap, so each test taps once before it
 * jumps. The speeds are checked apart from the screen, from the seconds played alone.
 */
#include "game/minigames/ContentMinigameRope/RopeTimes.hpp"
#include "support/WorkoutTest.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;

class RopeJumping : public WorkoutTest {
protected:
    double ropeY() { return waitFor("tile_rope1").center().y; }

    /// Jumps when the rope, on its next way down, has come to that y.
    void jumpAt(double y) {
        // The rope has to be seen near the top first. Otherwise the second wait could end at once,
        // with the rope still low or on its way up.
        waitUntil([this] { return ropeY() < 80; }, "the rope to rise");
        waitUntil([&] { return ropeY() >= y; }, "the rope to come down");
        tapAt(160, 240);
    }
};

TEST_F(RopeJumping, ScoresByHowLateTheJumpIs) {
    startWorkout(routes::minigameRope);
    wait(500ms);
    EXPECT_NEAR(ropeY(), 410, 0.01);

    tapAt(160, 240);
    jumpAt(290);
    waitFor("icon_good", 1s);
    jumpAt(385);
    waitFor("icon_perfect", 1s);
    screenshot("rope-perfect");
    jumpAt(406);
    waitFor("icon_perfect", 1s);
    // The jump at 290 is good for 5 points, and those at 385 and 406 are perfect for 12 each,
    // which makes 29.
    EXPECT_EQ(resultPoints(), 5 + 12 + 12);
}

TEST_F(RopeJumping, RefusesASecondJumpSoSoonAfterOneThatCameTooEarly) {
    startWorkout(routes::minigameRope);
    tapAt(160, 240);
    jumpAt(130);
    wait(200ms);
    tapAt(160, 240);
    EXPECT_EQ(resultPoints(), 0);
}

TEST_F(RopeJumping, KeepsTheBackKeyAfterAMiss) {
    startWorkout(routes::minigameRope);
    tapAt(160, 240);
    jumpAt(80);
    // The rope's lowest place is 410, where it also rests, so this is the moment at which it
    // reaches the feet.
    waitUntil([this] { return ropeY() > 409.99; }, "the miss");
    wait(400ms);
    driver().back();
    wait(2s);
    EXPECT_THAT(screens(), Not(Contains(StartsWith("ContentMinigame"))));
}

TEST(RopeTimes, QuickenWithTheSecondsDownToTheirFloors) {
    const auto times = [](double seconds) {
        const auto [period, jump, delay] = RopeTimes::after(Seconds(seconds));
        return std::array{period.count(), jump.count(), delay.count()};
    };
    EXPECT_THAT(times(10), ElementsAre(1200, 366, 599));
    EXPECT_THAT(times(30), ElementsAre(500, 166, 399));
    // The first time is already at its floor of 500 after 30 seconds, while the other two go on
    // falling, from 166 to 150 and from 399 to 225.
    EXPECT_THAT(times(60), ElementsAre(500, 150, 225));
}

}  // namespace
}  // namespace game
