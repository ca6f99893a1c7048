#include <fmt/format.h>

#include "game/model/Unlocks.hpp"
#include "play/Veteran.hpp"
#include "support/Environment.hpp"
#include "support/HeapBytes.hpp"
#include "support/TrainerTest.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

/// Goes from home to the client, into a workout, and back, round after round through the nine
/// workouts. LEAK_ROUNDS chooses how many rounds; `./check` runs two of each workout.
class LeakTest : public TrainerTest {
protected:
    struct Reading {
        desktop::Driver::Stats stats;
        std::size_t heap = 0;
    };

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

    /// Past any full-screen ad. What the test itself keeps of the journal and the console is let go
    /// first.
    Reading read() {
        wait(1s);
        closeAd();
        takeCalls();
        console.clear();
        console.shrink_to_fit();
        return {driver().stats(), heapBytes()};
    }
};

TEST_F(LeakTest, NoRoundOfTheWorkoutsLeavesAnythingBehind) {
    constexpr int kWorkouts = game::kWorkoutUnlocks.size();
    const int rounds = std::max(fromEnvironment("LEAK_ROUNDS", 2 * kWorkouts), 2 * kWorkouts);
    // What is held for the rest of the launch, such as sounds and frames that were once used, is
    // taken by a first visit to each workout.
    constexpr std::size_t kHeapSlack = 128 * 1024;

    // The first client has half an hour, and the next has days: time enough for the energy that
    // the rounds take to come back, a point each ten minutes.
    makeVeteran();
    relaunch();
    openClient();
    train<Runner>(game::Workout::run, Skill::bad);
    train<Lifter>(game::Workout::weight, Skill::bad);
    train<RopeJumper>(game::Workout::rope, Skill::bad);
    leaveSuccess();
    leaveHistory();
    // A picture is sent to the graphics card by the first frame that shows it.
    read();
    std::optional<Reading> first;
    for (int round = 0; round < rounds; ++round) {
        driver().skip(10min);
        visit(game::kWorkoutUnlocks[round % kWorkouts].workout);
        if (round + 1 == kWorkouts) first = read();
    }
    const Reading last = read();
    fmt::print("after {} rounds: nodes {} -> {}, heap {} -> {} bytes\n", rounds,
               first->stats.alive.nodes, last.stats.alive.nodes, first->heap, last.heap);
    EXPECT_EQ(last.stats.alive.nodes, first->stats.alive.nodes);
    EXPECT_EQ(last.stats.alive.listeners, first->stats.alive.listeners);
    EXPECT_EQ(last.stats.timers, first->stats.timers);
    EXPECT_EQ(last.stats.tweens, first->stats.tweens);
    EXPECT_EQ(last.stats.frame.textureBytes, first->stats.frame.textureBytes);
    EXPECT_LE(last.heap, first->heap + kHeapSlack);
}

}  // namespace
}  // namespace support
