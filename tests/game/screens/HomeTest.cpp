/*
 * Checks the home screen from the first launch on: its client slots, coin label, back key, history
 * button and layout. A test either reaches the screen as a new player or uses arriveWith to fix
 * the balance first. Results are read from the screen stack, the visible texts and the case
 * manager, and relaunches show what has been kept.
 */
#include "game/config/QVCreditsConfig.hpp"
#include "game/model/Case.hpp"
#include "game/model/CaseManager.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class HomeTest : public support::ScreenTest {
protected:
    static double coins() { return require<QVCredits>().getCredits(kCreditSoftCurrency); }

    /// The home screen as a player with that many coins finds it.
    void arriveWith(double balance) {
        // The balance is set before the screen is reached, so the labels are built with it.
        require<QVCredits>().setCredits(kCreditSoftCurrency, balance);
        reachHome();
    }
};

TEST_F(HomeTest, OpensAfterTheLoadingScreenWithOneClientWhoStaysAfterARelaunch) {
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "QVContentLoading"));
    reachHome();
    EXPECT_THAT(screens(), ElementsAre("ContentBackground", "ContentHome"));
    EXPECT_EQ(findAll("PLAY").size(), 1U);
    // Of the three slots, the third holds the first client and the other two are for sale at 300
    // coins each.
    EXPECT_EQ(findAll("New Client").size(), 2U);
    EXPECT_EQ(findAll("300").size(), 2U);
    EXPECT_TRUE(sees("Level 1"));

    const std::string name = require<CaseManager>().getCase(3)->name();
    EXPECT_TRUE(sees(name));
    relaunch();
    reachHome();
    EXPECT_TRUE(sees(name));
}

TEST_F(HomeTest, ASideSlotCostsItsPriceAndOffersCoinsToAPlayerWhoIsShort) {
    // One coin less than two slots cost: the first purchase leaves 299, and the second must be
    // refused.
    arriveWith(599);
    tap("bt_buy_notpressed");
    wait(100ms);
    EXPECT_EQ(coins(), 299);
    EXPECT_TRUE(sees("299"));
    EXPECT_EQ(findAll("PLAY").size(), 2U);
    EXPECT_TRUE(sees(require<CaseManager>().getCase(2)->name()));

    tap("bt_buy_notpressed");
    EXPECT_EQ(coins(), 299);
    EXPECT_FALSE(require<CaseManager>().getCase(1));
    // The third screen, above the background and home, is the one that offers coins.
    EXPECT_EQ(screens().size(), 3U);
}

TEST_F(HomeTest, PlayChoosesTheClientAndLeavesBehindBlack) {
    reachHome();
    tap("PLAY");
    EXPECT_EQ(require<CaseManager>().currentCaseIndex(), 3);
    EXPECT_EQ(topScreen(), "ContentFadeToBlack");

    // Once the fade to black has begun, neither the back key nor a button may act: no exit dialog
    // appears and no settings open.
    driver().back();
    tap("bt_options_notpressed");
    EXPECT_FALSE(driver().dialog());
    wait(400ms);
    EXPECT_THAT(screens(), testing::Not(testing::Contains("ContentHome")));
    EXPECT_THAT(screens(), testing::Not(testing::Contains("ContentSettings")));
}

TEST_F(HomeTest, TheBackKeyAsksToExitOnceTheScreenHasCleared) {
    waitForScreen("ContentFadeFromBlack", 50ms);
    // Pressed while the fade from black still covers the screen, the key has no effect, not even a
    // delayed one after the fade.
    driver().back();
    wait(500ms);
    EXPECT_FALSE(driver().dialog());
    driver().back();
    wait(100ms);
    EXPECT_TRUE(driver().dialog());
}

TEST_F(HomeTest, TheHistoryOpensOnlyAfterASuccess) {
    reachHome();
    tap("bt_success_disabled");
    EXPECT_EQ(topScreen(), "ContentHome");

    // removeCurrentCase works on the chosen case, so the slot must be made current first. Passing
    // true counts the case as a success.
    require<CaseManager>().setCurrentCaseByIndex(3);
    require<CaseManager>().removeCurrentCase(true);
    relaunch();
    reachHome();
    // The only client was removed, yet after the relaunch there is one to play with again.
    EXPECT_EQ(findAll("PLAY").size(), 1U);
    tap("bt_success_notpressed");
    EXPECT_EQ(topScreen(), "ContentFadeToBlack");
}

TEST_F(HomeTest, TheCoinLabelHasOneSizeAndALargeBalanceStaysOnOneLine) {
    arriveWith(0);
    const Bounds none = waitFor("0");
    relaunch();
    arriveWith(15300);
    const Bounds some = waitFor("15300");
    // Five digits must be set at the same size as one, within half a unit.
    EXPECT_NEAR(some.height(), none.height(), 0.5);
    EXPECT_LE(some.width(), 45);

    relaunch();
    arriveWith(1234567);
    const Bounds many = waitFor("1234567");
    // The largest balance may be set smaller, but a height above that of one line would mean it
    // had wrapped.
    EXPECT_LE(many.height(), none.height() + 0.5);
    EXPECT_LE(many.width(), 45);
}

TEST_F(HomeTest, FitsEveryScreen) {
    arriveWith(15300);
    tapAt(51, 204);
    onEveryScreenSize([&](const std::string& size) {
        reachHome();
        screenshot("home-" + size);
        const Bounds title = waitFor("game_title");
        for (const Bounds& play : findAll("PLAY")) {
            // The y axis points down, so a greater y lies below the title.
            EXPECT_GT(play.center().y, title.yMax);
        }
        EXPECT_GT(waitFor("New Client").height(), 15);
        EXPECT_LT(waitFor("bar_foreground").xMax, waitFor("coinHolder").xMin);
    });
}

}  // namespace
}  // namespace game
