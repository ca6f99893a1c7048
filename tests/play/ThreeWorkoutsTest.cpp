#include "support/PlayTest.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

class ThreeWorkoutsTest : public PlayTest {
protected:
    void meetClient() {
        waitForScreen("ContentHome");
        tap("PLAY");
        waitForScreen("ContentBriefing");
        tap("GOT IT!");
        waitForScreen("ContentClientManager");
        tapAt(160, 240);
        tapAt(160, 240);
    }

    template <class Player>
    void train(std::string_view tile) {
        tap("bt_exercises_notpressed");
        wait(1s);
        if (sees("OK!")) tap("OK!");
        waitForScreen("ContentMinigameLauncher");
        tap(tile);
        waitForScreen("ContentTutorial");
        Player(driver(), Skill::bad).play();
        waitForScreen("ContentMinigameOver", 3s);
        tap("bt_next_notpressed");
        waitFor("WORKOUT");
        wait(600ms);
    }
};

TEST_F(ThreeWorkoutsTest, EvenAWeakPlayerWinsTheFirstClientWithOneWorkoutForEachStat) {
    meetClient();
    train<Runner>("bt_running_notpressed");
    EXPECT_EQ(findAll("icon_check").size(), 1U);
    train<Lifter>("bt_weight_notpressed");
    EXPECT_EQ(findAll("icon_check").size(), 2U);
    EXPECT_TRUE(sees("8 / 10"));
    train<RopeJumper>("bt_rope_notpressed");
    EXPECT_EQ(findAll("icon_check").size(), 3U);
    waitUntil([this] { return !sees("WORKOUT"); }, "the client screen to leave", 2s);

    relaunch();
    waitForScreen("ContentHome");
    EXPECT_TRUE(sees("bt_success_notpressed"));
}

}  // namespace
}  // namespace support
