/*
 * Taps tyres as the track scrolls and checks the countdown, the extra time, the points and what a
 * step beside a tyre does. Tyres are found by the name of their picture and by their row, so each
 * tap looks up where the current one lies. Rows are 110 apart, with the current one at y = 330.
 */
#include "game/model/EquipmentData.hpp"
#include "support/WorkoutTest.hpp"

namespace game {
namespace {

using namespace support;

class TireRun : public WorkoutTest {
protected:
    /// The place of the tyre that is so many rows above the current one.
    Vec2 tire(int ahead = 0) {
        for (const Bounds& place : findAll(tireFrame)) {
            // Two rows ahead means y = 330 - 220 = 110. The row matches within less than 1, so a
            // track that is still scrolling may have no tyre there and the search throws.
            if (std::abs(place.center().y - (330 - 110 * ahead)) < 1) return place.center();
        }
        throw std::runtime_error("there is no tyre in that row");
    }

    void run(int tires) {
        for (int i = 0; i < tires; ++i) {
            driver().tap(tire());
            wait(150ms);
        }
    }

    // The two lanes mirror each other around x = 160: with the tyre at 100 the tap lands at 220.
    void stepBeside() { tapAt(320 - tire().x, 330); }

    // A test that adds equipment which changes the tyre's picture has to set this before it looks
    // for one.
    std::string tireFrame = "tire";
};

TEST_F(TireRun, CountsDownFromFifteenOnceItIsBegunAndNotUnderTheHowTo) {
    startWorkout(routes::minigameTires);
    wait(20s);
    driver().touch(TouchPhase::began, 1, tire());
    // The finger is still down here, so it is the touch and not its release that begins the
    // countdown.
    driver().step();
    EXPECT_TRUE(sees("15"));
    EXPECT_FALSE(sees("Tap!"));
    driver().touch(TouchPhase::ended, 1, {160, 330});

    tap("bt_tutorial_notpressed");
    wait(20s);
    closeHowTo();
    // Neither the 20 seconds before the first touch nor those under the how-to count. After 14.5
    // seconds the last one is showing, and 0.6 more go past 15.
    wait(14500ms);
    EXPECT_TRUE(sees("01"));
    wait(600ms);
    EXPECT_EQ(topScreen(), "ContentMinigameOver");
    EXPECT_EQ(resultPoints(), 2);
}

TEST_F(TireRun, GivesFiveSecondsAtTheFortyFifthTire) {
    client().addEquipment(*EquipmentData::getEquipmentByName("Pro Equipments"));
    tireFrame = "tire_gold";
    startWorkout(routes::minigameTires);
    run(44);
    EXPECT_NEAR(waitFor("time_feedback01").center().y, 300, 0.01);
    EXPECT_TRUE(sees("07"));
    run(1);
    // One more tyre takes the clock from 07 to 12.
    EXPECT_TRUE(sees("12"));
    waitFor("+5", 200ms);
}

TEST_F(TireRun, JudgesTapsThatComeFasterThanTheScroll) {
    startWorkout(routes::minigameTires);
    for (int burst = 0; burst < 4; ++burst) {
        // The list is built whole before the loop starts, so all three places are those from
        // before the first tap.
        for (const Vec2 place : {tire(0), tire(1), tire(2)}) {
            driver().tap(place);
        }
        wait(200ms);
    }
    stepBeside();
    EXPECT_EQ(resultPoints(), 32);
}

TEST_F(TireRun, OpensTheHoleInTheOtherLaneOfAWideScreenAndCanStillBeLeft) {
    useScreen(768, 1024);
    startWorkout(routes::minigameTires);
    const Vec2 missed = tire();
    stepBeside();
    EXPECT_EQ(waitFor("hole").center(), (Vec2{320 - missed.x, missed.y}));

    driver().back();
    wait(2s);
    EXPECT_THAT(screens(), testing::Not(testing::Contains("ContentMinigameOver")));
}

}  // namespace
}  // namespace game
