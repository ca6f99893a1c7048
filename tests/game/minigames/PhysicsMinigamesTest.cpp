/*
 * Plays the barbell and the hula hoop workouts through simulated touches, then checks where the
 * weight or the hoop moves and how many points are paid. Positions are read from named pictures on
 * the screen, so a workout has to be started before a helper can measure it. One test works on the
 * hoop's band directly, without a workout around it.
 */
#include "engine/physics/Physics.hpp"
#include "game/minigames/ContentMinigameHulaHoop/HoopBand.hpp"
#include "support/WorkoutTest.hpp"

namespace game {
namespace {

using namespace support;

constexpr Vec2 kLeftCorner{50, 380};
constexpr Vec2 kRightCorner{270, 380};

class Barbell : public WorkoutTest {
protected:
    // Negative when the weight hangs to the left of x = 160 and positive when it hangs to the
    // right.
    double lean() { return waitFor("weight").center().x - 160; }
};

TEST_F(Barbell, FallsSoonWhenLeftAloneWhateverRanBeforeIt) {
    // A workout is begun and abandoned first, so that whatever it left behind would show in the
    // barbell's fall.
    startWorkout(routes::minigameHulaHoop);
    startWorkout(routes::minigameBarbell);
    waitUntil([this] { return topScreen() == "ContentMinigameOver"; }, "the fall", 7s);
    EXPECT_LT(resultPoints(), 80);
    EXPECT_FALSE(require<Physics>().running());
}

TEST_F(Barbell, TurnsTheWayOfTheButtonAndStandsStillUnderTheHowTo) {
    for (const Vec2 corner : {kLeftCorner, kRightCorner}) {
        startWorkout(routes::minigameBarbell);
        wait(150ms);
        drag(corner, corner + Vec2{0, 10}, 10);
        wait(300ms);
        // The factor turns a lean to either side into a positive number: for the left corner 50 <
        // 160 gives -1, so a lean of -25 counts as 25.
        EXPECT_GT(lean() * (corner.x < 160 ? -1 : 1), 20);

        tap("bt_tutorial_notpressed");
        const double paused = lean();
        wait(3s);
        // Compared exactly, because the smallest movement under the how-to counts as a failure.
        EXPECT_EQ(lean(), paused);
        closeHowTo();
        EXPECT_LT(resultPoints(), 30);
    }
}

class HulaHoop : public WorkoutTest {
protected:
    double hoopY() { return findAll("hula_hoop").at(0).center().y; }
};

TEST_F(HulaHoop, FloatsUntilATapOnTheRightAndScoresOnlyTapsInTurn) {
    startWorkout(routes::minigameHulaHoop);
    driver().tap(kLeftCorner);
    wait(5s);
    EXPECT_NEAR(hoopY(), 240, 0.01);

    for (int tap = 0; tap < 9; ++tap) {
        const Vec2 corner = tap % 2 == 0 ? kRightCorner : kLeftCorner;
        driver().tap(corner);
        // The second tap on the same corner is out of turn, and must add nothing to the score.
        driver().tap(corner);
        wait(180ms);
    }
    waitUntil([this] { return topScreen() == "ContentMinigameOver"; }, "the fall", 2s);
    EXPECT_EQ(resultPoints(), 24);
}

TEST_F(HulaHoop, IsLostAboveTheBandToo) {
    startWorkout(routes::minigameHulaHoop);
    for (int tap = 0; tap < 30; ++tap) {
        // No time is waited between the taps, so they lift the hoop faster than it can sink. From
        // 240 it gets to about 200, as y grows downwards.
        driver().tap(tap % 2 == 0 ? kRightCorner : kLeftCorner);
    }
    EXPECT_NEAR(hoopY(), 200, 10);
    wait(400ms);
    EXPECT_EQ(topScreen(), "ContentMinigameOver");
}

TEST_F(HulaHoop, HasABandThatShrinksThreeTimesAndMovesOutAndBack) {
    const auto band = make<HoopBand>();
    TransitionControls tweens;
    // Each pair is the band's height and its distance from 240 after one more call of makeHarder.
    for (const auto& [height, offset] :
         {std::pair{64, 0}, {64, 30}, {48, 30}, {48, 0}, {32, 0}, {32, 30}, {32, 30}, {32, 0}}) {
        band->makeHarder(tweens);
        wait(2500ms);
        EXPECT_NEAR(std::abs(band->y() - 240), offset, 1e-6);
        // With height 64 around 240 the band reaches from 208 to 272, so 271.99 is held and 207.99
        // is not.
        EXPECT_TRUE(band->holds(band->y() + height / 2.0 - 0.01));
        EXPECT_FALSE(band->holds(band->y() - height / 2.0 - 0.01));
    }
}

}  // namespace
}  // namespace game
