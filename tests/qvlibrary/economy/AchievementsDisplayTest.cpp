/*
 * Follows achievement banners on a fake clock, from the completion event through the display's
 * queue to the moment when no banner is left. It also checks who shows a banner, the display
 * itself or the receivers of the manager's events.
 */
#include "EconomyTest.hpp"
#include "qvlibrary/widgets/achievements/QVAchievementsDisplay.hpp"

namespace qv {
namespace {

using namespace std::chrono_literals;

class AchievementsDisplayTest : public EconomyTest {
protected:
    static QVAchievementsDisplay::Params plain() {
        return {.boxStyle = BoxStyle{.color = Color{}}, .title = {.style = TextStyle{.size = 12}}};
    }

    // The achievement is gone once this returns, so a banner still waiting in the queue cannot
    // lean on the pointer.
    static void complete(int count) {
        Achievement achievement{.info = {{"title", "QVShop Confirm"}}};
        require<AchievementsEvents>().emit({.achievements = Achievements(count, &achievement)});
    }
};

TEST_F(AchievementsDisplayTest, BannersComeOneAfterTheOther) {
    int shown = 0;
    auto params = plain();
    params.animateIn.onComplete = [&] { ++shown; };
    const auto display = make<QVAchievementsDisplay>(params);
    complete(2);
    wait(1250ms);
    EXPECT_EQ(display->child(0)->y(), screenTop() + 25);

    wait(750ms);
    // The third completion arrives 2 s in, while the first banner is still up. The checks follow
    // at 4.5 s and 7 s, with one banner on screen each time, and at 8 s none is left.
    complete(1);
    for (const int expected : {2, 3}) {
        wait(2500ms);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(display->numChildren(), 1);
    }
    wait(1s);
    EXPECT_EQ(display->numChildren(), 0);
}

TEST_F(AchievementsDisplayTest, SwitchedOffOrStoppedItShowsNothing) {
    QVAchievementsManager manager({.achievements = {{.id = "first"}, {.id = "second"}}});
    manager.init();
    auto params = plain();
    params.achievementsManager = &manager;
    params.displayNotification = false;
    const auto display = make<QVAchievementsDisplay>(params);
    std::vector<bool> ownBanners;
    const auto listener = require<AchievementsEvents>().listen([&](const AchievementsEvent& event) {
        if (event.phase == AchievementsEvent::Phase::completed)
            ownBanners.push_back(event.showBanner);
    });
    const auto all = manager.getAchievementsForLevel(0);

    // The event's own banner flag is the reverse of the display's switch: true while it is off,
    // false once it is on. Stopping the display does not turn the flag back.
    manager.forceCompleteAchievement(*all.at(0));
    display->setDisplayNotification(true);
    display->onStop();
    manager.forceCompleteAchievement(*all.at(1));

    EXPECT_EQ(display->numChildren(), 0);
    EXPECT_THAT(ownBanners, testing::ElementsAre(true, false));
}

}  // namespace
}  // namespace qv
