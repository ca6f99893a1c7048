/*
 * Tests the experience bar and the coach marks by what can be seen and tapped on the screen.
 */
#include "game/model/PlayerLevelManager.hpp"
#include "game/ui/ExperienceBar.hpp"
#include "game/ui/Tutorial.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

class WidgetsTest : public support::ScreenTest {
protected:
    // Takes the last fill found, so that with two bars up the newer one is measured.
    double fillWidth() { return findAll("bar_fill").back().width(); }
};

TEST_F(WidgetsTest, TheExperienceBarFillsAtItsPaceAndIsFullAtTheTopLevel) {
    const auto bar = make<ExperienceBar>(ExperienceBar::Params{.initialValue = 0.5, .level = 4});
    bar->placeInTopBar();
    EXPECT_TRUE(sees("Level 4"));
    // A full bar is 84 wide, so 0.5 fills 42.
    EXPECT_NEAR(fillWidth(), 42, 0.1);
    const Vec2 middle = waitFor("bar_background").center();
    EXPECT_NEAR((waitFor("icon_star").center() - middle).length(), 0, 0.01) << "centred on the bar";

    int arrivals = 0;
    bar->setPercent(1, true, [&] { ++arrivals; });
    // The callback waits for the fill to arrive: the way from 0.5 to 1 takes more than 0.7 seconds
    // and no more than one.
    wait(700ms);
    EXPECT_EQ(arrivals, 0);
    wait(300ms);
    EXPECT_EQ(arrivals, 1);

    require<PlayerLevelManager>().setLevel(20);
    make<ExperienceBar>(ExperienceBar::Params{.initialValue = 0.1})->placeInTopBar();
    // At level 20 the initial 0.1 is ignored; it would have filled only 8.4.
    EXPECT_NEAR(fillWidth(), 84, 0.1);
    EXPECT_TRUE(sees("Level 20"));
}

TEST_F(WidgetsTest, CoachMarksTakeOneTapEachAndKeepItFromTheControl) {
    reachHome();
    const Vec2 gear = waitFor("bt_options_notpressed").center();
    stack().peekContent()->add<Tutorial>(
        std::vector<Tutorial::Step>{{44, 44, gear.x, gear.y, {"Here are\nthe SETTINGS", 80, 400}},
                                    {100, 60, 160, 172, {"Tap PLAY to begin", 160, 230}}});
    screenshot("coach-marks");
    EXPECT_FALSE(sees("Tap PLAY to begin"));

    driver().touch(TouchPhase::began, 1, gear);
    // A cancelled touch is not a tap, so the first mark has to stay.
    driver().touch(TouchPhase::cancelled, 1, gear);
    wait(100ms);
    EXPECT_TRUE(sees("Here are\nthe SETTINGS"));

    tapAt(gear.x, gear.y);
    EXPECT_TRUE(sees("Tap PLAY to begin"));
    // The same point is tapped three times in all. The marks take the first two taps, although the
    // options button lies beneath, and only the third opens the settings.
    tapAt(gear.x, gear.y);
    EXPECT_FALSE(sees("Tap PLAY to begin"));
    EXPECT_EQ(topScreen(), "ContentHome");
    tapAt(gear.x, gear.y);
    EXPECT_EQ(topScreen(), "ContentSettings");
}

}  // namespace
}  // namespace game
