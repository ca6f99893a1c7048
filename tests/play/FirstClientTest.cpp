/*
 * Plays the first client's case to its possible ends: trained to the goal, out of time during
 * play, and out of time while the game was closed. Each test checks the stack of screens on the
 * way and what still holds after a relaunch or a new visit. The name read from the home screen
 * tells whether the same client is still there.
 */
#include <filesystem>

#include "support/TrainerTest.hpp"
#include "support/players/Lifter.hpp"
#include "support/players/PacePlayers.hpp"
#include "support/players/RopeJumper.hpp"

namespace {

using namespace std::chrono_literals;
using game::Workout;
using testing::ElementsAre;

class FirstClientTest : public support::TrainerTest {
protected:
    /// What the plate under the home screen's middle slot reads.
    std::string clientsName() {
        reachHome();
        const auto plates = findAll("client_name");
        for (const auto& seen : driver().tree()) {
            // A text counts if its centre is less than 5 from x = 160, so 163 passes and 166 does
            // not. It must also lie on a plate, as other texts may be centred too.
            const bool inTheMiddle = std::abs(seen.bounds.center().x - 160) < 5;
            const bool onAPlate = std::ranges::any_of(
                plates, [&](const auto& plate) { return plate.contains(seen.bounds.center()); });
            if (seen.kind == engine::Description::Kind::text && inTheMiddle && onAPlate) {
                return seen.value;
            }
        }
        throw std::runtime_error("the middle slot has no name");
    }
};

TEST_F(FirstClientTest, AClientWhoIsTrainedToTheGoalIsInTheHistoryAfterARelaunch) {
    const std::string name = clientsName();
    openClient();
    train<support::Runner>(Workout::run);
    train<support::Lifter>(Workout::weight);
    // Two workouts must not be enough; the third one ends the case.
    ASSERT_FALSE(caseHasEnded());
    train<support::RopeJumper>(Workout::rope);
    ASSERT_TRUE(caseHasEnded());

    leaveSuccess();
    EXPECT_THAT(screens(),
                ElementsAre("ContentBackground", "ContentCaseHistory", "ContentBeforeAndAfter"));
    leaveHistory();
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));

    relaunch(1h);
    EXPECT_NE(clientsName(), name);
    EXPECT_TRUE(sees("Level 2"));
    tap("bt_success_notpressed");
    waitForScreen("ContentCaseHistory");
    EXPECT_TRUE(sees(name));
    screenshot("first-client-in-the-history");

    tap("characterPhoto1.png");
    waitForScreen("ContentBeforeAndAfter");
    EXPECT_EQ(findAll(name).size(), 2);
}

TEST_F(FirstClientTest, AClientWhoseDeadlinePassesLeavesWithoutAPhoto) {
    const std::string name = clientsName();
    openClient();
    // The first client has half an hour: 29 minutes leave the case open, and the 2 skipped below
    // make 31 and end it.
    driver().skip(29min);
    wait(3s);
    ASSERT_EQ(topScreen(), "ContentClientManager");

    // The open list must not be left behind.
    tap("WORKOUT");
    wait(1s);
    driver().skip(2min);
    waitForScreen("ContentCaseFail");
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentCaseFail"));

    leaveFailure();
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));
    const std::string next = clientsName();
    EXPECT_NE(next, name);

    relaunch();
    EXPECT_EQ(clientsName(), next);
    EXPECT_TRUE(sees("bt_success_disabled"));
    EXPECT_FALSE(std::filesystem::exists(dataFolder.path() / "documents/characterPhoto1.png"));
}

TEST_F(FirstClientTest, ADeadlineThatPassedWhileTheGameWasClosedEndsTheCaseAtTheNextVisit) {
    openClient();
    relaunch(48h);
    openClient();
    ASSERT_TRUE(caseHasEnded());
    leaveFailure();

    // The failed case must be told only once, so this visit opens the next client as usual.
    openClient();
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentClientManager"));
}

}  // namespace
