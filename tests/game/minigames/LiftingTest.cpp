/*
 * Checks the weight workout, first the bands that judge a release by height and then whole lifts
 * on the screen. Heights are screen positions, so a rising weight has a falling y. A lift waits
 * until the weight is down, presses, and lets go once the weight has reached the wanted y; the
 * screen then shows how it was judged.
 */
#include "game/minigames/ContentMinigameWeight/LiftBands.hpp"
#include "support/WorkoutTest.hpp"

namespace game {
namespace {

using namespace support;
using namespace testing;

class Lifting : public WorkoutTest {
protected:
    double weightY() { return waitFor("weight").center().y; }

    void touch(TouchPhase phase, Vec2 point = {160, 240}) {
        driver().touch(phase, 1, point);
        driver().step();
    }

    // Leaves the finger down, so the caller chooses how and where to let go. The wait for y above
    // 315 matters, as a press while the weight is still coming down is ignored.
    void raiseTo(double y) {
        waitUntil([this] { return weightY() > 315; }, "the weight to come down");
        touch(TouchPhase::began);
        waitUntil([&] { return weightY() <= y; }, "the weight to rise");
    }

    void liftTo(double y) {
        raiseTo(y);
        touch(TouchPhase::ended);
    }
};

TEST_F(Lifting, GivesAnEdgeToTheBandAboveIt) {
    using enum LiftBands::Verdict;
    // Above means a smaller y: 216 is the lower edge of the perfect band and belongs to it, while
    // 204, its upper edge, already belongs to the good band over it.
    const auto bands = make<LiftBands>();
    for (const auto& [y, verdict] : {std::pair{255.1, tooEarly},
                                     {255, missed},
                                     {243.7, missed},
                                     {243.6, good},
                                     {216, perfect},
                                     {204, good},
                                     {176.5, good},
                                     {176.4, missed}}) {
        EXPECT_EQ(bands->checkPosition(y), verdict) << y;
    }

    // The bands tighten with these calls: the lower edge of good climbs from about 243.6 to about
    // 212.8.
    for (int release = 0; release < 30; ++release)
        bands->updatePositions();
    for (const auto& [y, verdict] : {std::pair{212.9, missed}, {212.7, good}, {210.5, perfect}}) {
        EXPECT_EQ(bands->checkPosition(y), verdict) << y;
    }
}

TEST_F(Lifting, ForgivesMissesUntilTheFirstScoreAndEarlyReleasesAlways) {
    client().addEquipment(*EquipmentData::getEquipmentByName("Knee Pads"));
    startWorkout(routes::minigameWeight);
    // 160 is too high and 250 lies in the missed band under good, but nothing has been scored yet,
    // so play goes on.
    liftTo(160);
    liftTo(250);
    wait(1s);
    EXPECT_THAT(frames(), Contains(HasSubstr("knee_pad")));

    liftTo(211);
    EXPECT_TRUE(sees("icon_perfect"));
    screenshot("lift-perfect");
    // Let go below 255, which is too early and not a miss, so it is forgiven even after a score.
    liftTo(280);
    liftTo(228);
    EXPECT_TRUE(sees("icon_good"));
    liftTo(250);
    EXPECT_EQ(resultPoints(), 2 * (25 + 10));
}

TEST_F(Lifting, IgnoresAPressWhileTheWeightComesDown) {
    startWorkout(routes::minigameWeight);
    liftTo(210);
    wait(100ms);
    tapAt(160, 240);
    raiseTo(250);
    // A cancelled touch must let go of the weight like an ended one; at 250 that is a miss, and it
    // ends the game after the one perfect lift.
    touch(TouchPhase::cancelled);
    EXPECT_EQ(topScreen(), "ContentMinigameOver");
    EXPECT_EQ(resultPoints(), 25);
}

TEST_F(Lifting, JudgesAReleaseOverTheHowToButton) {
    startWorkout(routes::minigameWeight);
    raiseTo(212);
    touch(TouchPhase::ended, waitFor("bt_tutorial_notpressed").center());
    EXPECT_TRUE(sees("icon_perfect"));
}

TEST_F(Lifting, StillRisesAfterMoreReleasesThanItsSpeedCouldLose) {
    startWorkout(routes::minigameWeight);
    for (int release = 0; release < 76; ++release)
        liftTo(252);
    liftTo(210.2);
    EXPECT_TRUE(sees("icon_perfect"));
}

TEST_F(Lifting, DropsThePendingResultOnTheBackKey) {
    startWorkout(routes::minigameWeight);
    liftTo(210);
    liftTo(160);
    // Long enough after the miss for the result to be pending, but before it opens. The 2 s that
    // follow would give it time to appear.
    wait(600ms);
    driver().back();
    wait(2s);
    EXPECT_THAT(screens(), Not(Contains(StartsWith("ContentMinigame"))));
}

}  // namespace
}  // namespace game
