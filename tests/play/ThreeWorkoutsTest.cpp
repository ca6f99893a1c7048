/*
 * Plays the first client's case to its end with three workouts at the lowest skill, one check icon
 * more after each of the first two, then relaunches.
 */
#include "support/TrainerTest.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"

namespace support {
namespace {

using game::Workout;
using ThreeWorkoutsTest = TrainerTest;

TEST_F(ThreeWorkoutsTest, EvenAWeakPlayerWinsTheFirstClientWithOneWorkoutForEachStat) {
    openClient();
    train<Runner>(Workout::run, Skill::bad);
    EXPECT_EQ(findAll("icon_check").size(), 1U);
    train<Lifter>(Workout::weight, Skill::bad);
    EXPECT_EQ(findAll("icon_check").size(), 2U);
    EXPECT_TRUE(sees("8 / 10"));
    train<RopeJumper>(Workout::rope, Skill::bad);
    EXPECT_TRUE(caseHasEnded());

    // The success button must come back from the save, not from memory.
    relaunch();
    reachHome();
    EXPECT_TRUE(sees("bt_success_notpressed"));
}

}  // namespace
}  // namespace support
