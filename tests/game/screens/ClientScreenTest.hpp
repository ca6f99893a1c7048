#pragma once

#include "game/model/CaseManager.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "support/ScreenTest.hpp"

namespace game {

/// The whole game, played as far as the first client's screen.
class ClientScreenTest : public support::ScreenTest {
protected:
    static constexpr char kClientScreen[] = "ContentClientManager";
    static constexpr char kLauncher[] = "ContentMinigameLauncher";

    static Case& client() { return *require<CaseManager>().getCase(3); }
    static double energy() { return require<QVCredits>().getCredits(caseSlot(3).energyCredit); }
    static void setEnergy(double points) {
        require<QVCredits>().setCredits(caseSlot(3).energyCredit, points);
    }

    static void meetGoal() {
        for (const Stat stat : kStats) {
            client().addStat(stat, client().goal().final[stat] - client().stats()[stat]);
        }
    }

    void pressPlay() {
        reachHome();
        tap("PLAY");
        waitFor("WORKOUT");
        wait(1s);
    }

    /// Goes through the briefing and the coach marks, if they come.
    void reachClient() {
        pressPlay();
        if (sees("GOT IT!")) tap("GOT IT!");
        waitForScreen(kClientScreen, 100ms);
        if (sees("These are the\nperson's current\nSTATS, GOALS\nand DEADLINE")) {
            tapAt(160, 240);
            tapAt(160, 240);
        }
    }

    /// Closes the favourite's popup, if it comes.
    void openLauncher() {
        tap("bt_exercises_notpressed");
        wait(1s);
        if (sees("OK!")) tap("OK!");
        waitForScreen(kLauncher, 100ms);
    }

    /// Waits for a full screen, which must then be alone above the background.
    void expectOnly(const std::string& screen) {
        waitForScreen(screen, 0ms);
        EXPECT_THAT(screens(), testing::ElementsAre("ContentBackground", screen));
    }
};

}  // namespace game
