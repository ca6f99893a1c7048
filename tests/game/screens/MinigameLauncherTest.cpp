/*
 * Checks the workout launcher: locked tiles, the favourite, stat ticks, payment in energy and the
 * way out. The tests come from the client's screen and mostly use openLauncher, which also closes
 * the favourite's popup if it appears. Energy and level are set through the model, while the
 * effects are read from the pictures, the energy balance and the screen stack.
 */
#include "ClientScreenTest.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/model/WorkoutMemory.hpp"
#include "game/screens/ContentMinigameLauncher/WorkoutTiles.hpp"

namespace game {
namespace {

using testing::Contains;

class MinigameLauncherTest : public ClientScreenTest {
protected:
    void waitForWorkout(const std::string& workout) {
        // The workout must be on the stack exactly once and, as index 0 is the background,
        // directly above it. A launcher or client screen left underneath would take its place at
        // index 1.
        waitUntil([&] { return std::ranges::count(screens(), workout) == 1; }, workout);
        EXPECT_EQ(screens()[1], workout);
    }
};

TEST_F(MinigameLauncherTest, TheLevelOpensTheWorkoutsAndAPadlockOnlyShakes) {
    reachClient();
    openLauncher();
    EXPECT_EQ(findAll("Locked").size(), 6U);
    const Bounds padlock = waitFor("btn_minigames_iconlocked");
    tap("btn_minigames_iconlocked");
    wait(50ms);
    // Shortly after the tap the padlock is out of place. The second tap falls during that shake,
    // and the padlock must still return to its exact bounds.
    EXPECT_NE(waitFor("btn_minigames_iconlocked"), padlock);
    tap("btn_minigames_iconlocked");
    wait(300ms);
    EXPECT_EQ(waitFor("btn_minigames_iconlocked"), padlock);
    // Touching a locked workout costs no energy.
    EXPECT_EQ(energy(), 10);

    driver().back();
    expectOnly(kClientScreen);
    EXPECT_TRUE(sees("10 / 10"));
    EXPECT_TRUE(sees("FULL"));

    require<PlayerLevelManager>().setLevel(8);
    openLauncher();
    EXPECT_TRUE(sees("btn_minigames_barbell_notpressed"));
    EXPECT_EQ(findAll("Locked").size(), 1U);
}

TEST_F(MinigameLauncherTest, TheFavouriteIsShownOnceAndItsTileCarriesTheStar) {
    reachClient();
    // Tapped directly, because openLauncher would close the popup that this test examines.
    tap("bt_exercises_notpressed");
    waitForScreen("ContentFavoriteMinigame");
    screenshot("client-favorite");
    const std::string& name = client().name();
    // The popup uses the part of the name before the first space. A name without a space would be
    // used whole.
    EXPECT_TRUE(sees(name.substr(0, name.find(' ')) + "'s favorite workout is:"));
    const std::string frame = tileOf(WorkoutMemory(client()).favorite().value()).style.defaultImage;
    // Once in the popup and once on the tile of the launcher beneath it.
    EXPECT_EQ(findAll(frame).size(), 2U);
    tap("OK!");
    waitForScreen(kLauncher);
    EXPECT_TRUE(waitFor(frame).contains(waitFor("icon_minigames_favorite").center()));

    tap("bt_close_notpressed");
    waitForScreen(kClientScreen);
    tap("bt_exercises_notpressed");
    wait(1s);
    EXPECT_EQ(topScreen(), kLauncher);
    EXPECT_TRUE(waitFor(frame).contains(waitFor("icon_minigames_favorite").center()));
}

TEST_F(MinigameLauncherTest, AColumnIsTickedByTheExactValueOfItsStat) {
    reachClient();
    openLauncher();
    client().addCardio(1);
    // Half a point does not reach the goal, so fat keeps its arrow. Cardio has reached its goal
    // and is ticked, while muscle is untouched and still has to rise.
    client().addFat(-0.5);
    EXPECT_THAT(frames(),
                testing::IsSupersetOf({"icon_cardiocheck", "icon_muscleup", "icon_fatdown"}));
}

TEST_F(MinigameLauncherTest, NothingComesBetweenThePaymentAndTheWorkout) {
    reachClient();
    openLauncher();
    // One point pays for a single workout and leaves 0.
    setEnergy(1);
    tap("bt_running_notpressed");
    EXPECT_TRUE(sees("0 / 10"));

    // Refilled, so that a second payment would show: at 0 there would be nothing left to take. The
    // rope, the close button and the back key must all be ignored while the paid workout is on its
    // way.
    setEnergy(5);
    tap("bt_rope_notpressed");
    tap("bt_close_notpressed");
    driver().back();
    wait(500ms);
    EXPECT_EQ(energy(), 5);
    EXPECT_EQ(topScreen(), kLauncher);

    // Even a jump of the clock between payment and start must neither stop the workout nor take
    // the client away.
    driver().skip(31min);
    waitForWorkout("ContentMinigameRun");
    EXPECT_TRUE(require<CaseManager>().getCurrentCase());
}

TEST_F(MinigameLauncherTest, TheLastWorkoutIsRefusedAfterARelaunchButNoEnergyComesFirst) {
    reachClient();
    openLauncher();
    tap("bt_weight_notpressed");
    waitForWorkout("ContentMinigameWeight");

    relaunch();
    reachClient();
    openLauncher();
    tap("bt_weight_notpressed");
    waitForScreen("ContentMinigameRepeat");
    screenshot("client-repeat");
    tap("OK!");
    waitForScreen(kLauncher);
    // The first workout took one of the ten points; the refused one took none.
    EXPECT_EQ(energy(), 9);

    // Two reasons now speak against the workout, the repetition and the lack of energy. The energy
    // shop must come up, not the popup about repeating.
    setEnergy(0);
    takeHits();
    tap("bt_weight_notpressed");
    EXPECT_EQ(topScreen(), "ContentEnergyShop");
    EXPECT_THAT(takeHits(), Contains(R"({"action":"Showed Popup","category":"Energy Offered",)"
                                     R"("label":null,"value":null})"));
}

TEST_F(MinigameLauncherTest, ClosedBeneathAPopupItLeavesWithThatPopup) {
    reachClient();
    tap("bt_exercises_notpressed");
    waitForScreen("ContentFavoriteMinigame");
    // The back key closes the launcher under the popup, but the popup stays until it is answered.
    // Then both leave together and the client's screen is alone again.
    driver().back();
    wait(1s);
    EXPECT_THAT(screens(), Contains("ContentFavoriteMinigame"));
    tap("OK!");
    expectOnly(kClientScreen);
    tap("bt_getmoreenergy_notpressed");
    EXPECT_EQ(topScreen(), "ContentEnergyShop");
}

TEST_F(MinigameLauncherTest, ItKeepsTheEnergyInSightOnEveryScreen) {
    onEveryScreenSize([this](const std::string& size) {
        require<PlayerLevelManager>().setLevel(8);
        // The client and its last workout are set before the client's screen opens, so that the
        // launcher is built with them.
        WorkoutMemory(*require<CaseManager>().addNewCase(caseSlot(3)))
            .setPlayedLast(routes::minigamePedal.path);
        reachClient();
        openLauncher();
        screenshot("client-launcher-" + size);
        tap("bt_getmoreenergy_notpressed");
        EXPECT_EQ(topScreen(), "ContentEnergyShop");
    });
}

}  // namespace
}  // namespace game
