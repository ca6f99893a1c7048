#include "game/model/Unlocks.hpp"
#include "play/Veteran.hpp"
#include "support/TrainerTest.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

class LeakTest : public TrainerTest {
protected:
    /// From the home screen to the client, into a workout, and back by the back key.
    void visit(game::Workout workout) {
        openClient();
        pickWorkout(workout);
        wait(1s);
        tapAt(160, 240);
        wait(500ms);
        driver().back();
        dismissBriefings();
        driver().back();
        waitForScreen("ContentHome");
    }
};

TEST_F(LeakTest, NoWorkoutLeavesAnythingBehind) {
    makeVeteran();
    relaunch();
    visit(game::Workout::hulaHoop);
    const auto first = driver().stats();

    for (const game::WorkoutUnlock& unlock : game::kWorkoutUnlocks) {
        visit(unlock.workout);
    }
    const auto last = driver().stats();
    EXPECT_EQ(last.alive.nodes, first.alive.nodes);
    EXPECT_EQ(last.alive.listeners, first.alive.listeners);
    EXPECT_EQ(last.timers, first.timers);
    EXPECT_EQ(last.tweens, first.tweens);
}

}  // namespace
}  // namespace support
