#include "game/config/QVCreditsConfig.hpp"
#include "game/model/PlayerLevelManager.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::IsSupersetOf;

class ProgressTest : public support::ScreenTest {
protected:
    static double coins() { return require<QVCredits>().getCredits(kCreditSoftCurrency); }

    void levelUpTo(int level) {
        require<PlayerLevelManager>().setLevel(level);
        bar = make<ExperienceBar>();
        bar->placeInTopBar();
        const auto takeBack = [this](const Ref<ExperienceBar>& lent) {
            barsReturned += lent == bar;
            bar.reset();
        };
        stack().pushContentAndStart(routes::levelUpPopup, {bar, takeBack});
        wait(700ms);
    }

    void closeLevelUp() {
        waitUntil([&] { return (driver().back(), topScreen() == "ContentHome"); }, "home");
    }

    void openMedalsAt(int level) {
        require<PlayerLevelManager>().setLevel(level);
        tap("bt_medals_notpressed");
        waitForScreen("ContentMedals");
    }

    Ref<ExperienceBar> bar;
    int barsReturned = 0;
};

TEST_F(ProgressTest, EachLevelPaysOnceAndShowsWhatItUnlocks) {
    const std::vector<std::vector<std::string>> prizes{{"bikeIcon", "shop_icon_sneakers"},
                                                       {"dumbbellsIcon"},
                                                       {"shop_icon_wrist", "icon_carbs"},
                                                       {"tiresIcon", "shop_icon_tire_rope"},
                                                       {"shop_icon_visor", "icon_protein"},
                                                       {"aerobicsIcon"},
                                                       {"barbellIcon", "shop_icon_knee"},
                                                       {"hoolahoopIcon", "icon_water"},
                                                       {"shop_icon_shoes"},
                                                       {}};
    reachHome();
    int level = 1;
    for (const auto& expected : prizes) {
        SCOPED_TRACE(++level);
        const double before = coins();
        levelUpTo(level);
        EXPECT_THAT(frames(), IsSupersetOf(expected));
        EXPECT_EQ(sees("You Unlocked:"), !expected.empty());
        screenshot("level-" + std::to_string(level));
        closeLevelUp();
        EXPECT_EQ(coins(), before + 100);
        EXPECT_EQ(barsReturned, level - 1);
    }
}

TEST_F(ProgressTest, ALevelWithAMedalClosesOnlyAfterTheMedal) {
    reachHome();
    levelUpTo(3);
    driver().back();
    tap("bt_no_notpressed");
    waitForScreen("ContentNewMedalPopup");
    EXPECT_TRUE(sees("medal_bronze01"));
    EXPECT_FALSE(driver().dialog());

    tap("bt_yes_notpressed");
    waitForScreen("ContentLevelUpPopup");
    EXPECT_TRUE(sees("Level 3"));
    EXPECT_EQ(barsReturned, 0);
    tap("bt_no_notpressed");
    waitForScreen("ContentHome");
    EXPECT_EQ(barsReturned, 1);
}

TEST_F(ProgressTest, TheListShowsTheEarnedMedalsAndTheLevelOfTheNext) {
    struct Row {
        int level;
        int earned;
        int next;
        std::size_t unknown;
    };
    reachHome();
    for (const Row& row : {Row{2, 0, 3, 5}, Row{8, 3, 12, 2}, Row{20, 6, 0, 0}}) {
        SCOPED_TRACE(row.level);
        openMedalsAt(row.level);
        EXPECT_THAT(frames(),
                    testing::Contains(testing::MatchesRegex("medal_.*0.")).Times(row.earned));
        EXPECT_EQ(sees("Reach level " + std::to_string(row.next) + " to\nunlock this medal"),
                  row.next > 0);
        EXPECT_EQ(findAll(std::string(19, '?')).size(), row.unknown);

        tap("bt_close_notpressed");
        waitForScreen("ContentHome");
        EXPECT_THAT(frames(), IsSupersetOf({"bar_fill", "bt_getmorecoins_notpressed"}));
    }
}

TEST_F(ProgressTest, FitsEveryScreen) {
    onEveryScreenSize([&](const std::string& size) {
        reachHome();
        openMedalsAt(size == "640x960" ? 20 : 8);
        screenshot("medals-" + size);
        EXPECT_GT(waitFor("MEDALS").yMin, waitFor("bar_foreground").yMax);
        tap("bt_close_notpressed");
        waitForScreen("ContentHome");

        levelUpTo(size == "640x960" ? 5 : 16);
        screenshot("levelup-" + size);
        waitForScreen("ContentNewMedalPopup");
        screenshot("newmedal-" + size);
        closeLevelUp();
    });
}

}  // namespace
}  // namespace game
