#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"
#include "support/ScreenTest.hpp"

namespace game {
namespace {

using testing::ElementsAre;

class SettingsTest : public support::ScreenTest {
protected:
    void openSettings() {
        reachHome();
        tap("bt_options_notpressed");
        waitForScreen("ContentSettings");
    }

    void flip(std::string_view icon) {
        const Vec2 place = waitFor(icon).center();
        tapAt(place.x + 70, place.y);
    }

    /// The sound files played, and the reminders cancelled, since the last call.
    std::vector<std::string> takeEffects() {
        std::vector<std::string> effects;
        for (const auto& entry : driver().journal()) {
            if (entry.call == "play")
                effects.push_back(asText(field(entry.args, "file")).value_or(""));
            if (entry.call == "cancelNotification") effects.push_back("cancelled");
        }
        return effects;
    }

    static std::vector<bool> switches() {
        return {require<QVAudio>().getEnableBgm(), require<QVAudio>().getEnableSfx(),
                localNotifications().getEnableLocalNotifications()};
    }
};

TEST_F(SettingsTest, EachSwitchFlipsItsOwnServiceForGood) {
    openSettings();
    ASSERT_THAT(switches(), ElementsAre(true, true, true));
    flip("icon_music");
    EXPECT_THAT(switches(), ElementsAre(false, true, true));
    flip("icon_notification");
    EXPECT_THAT(switches(), ElementsAre(false, true, false));

    relaunch();
    openSettings();
    EXPECT_EQ(findAll("bt_checkbox_notpressed").size(), 2U);
    flip("icon_sound");
    flip("icon_music");
    EXPECT_THAT(switches(), ElementsAre(true, false, false));
}

TEST_F(SettingsTest, ASwitchIsHeardOnlyWithEffectsOnAndTheRemindersEndWithTheirs) {
    using testing::Contains;
    using testing::HasSubstr;
    using testing::Not;
    constexpr char kCheckbox[] = "snd_settings_check_unckeck_box.ogg";
    openSettings();
    takeEffects();
    flip("icon_sound");
    EXPECT_THAT(takeEffects(), Not(Contains(HasSubstr(kCheckbox))));
    flip("icon_sound");
    EXPECT_THAT(takeEffects(), Contains(HasSubstr(kCheckbox)));

    flip("icon_music");
    wait(1s);  // Music turned on again while it fades out goes on where it is.
    EXPECT_THAT(takeEffects(), Not(Contains(HasSubstr("mus_"))));
    flip("icon_music");
    EXPECT_THAT(takeEffects(), Contains(HasSubstr("mus_trimtide_menu_loop.ogg")));

    flip("icon_notification");
    EXPECT_THAT(takeEffects(), Contains("cancelled"));
    flip("icon_notification");
    EXPECT_THAT(takeEffects(), Not(Contains("cancelled")));
}

TEST_F(SettingsTest, RestoresOnceAndOpensALegalPageAboveItself) {
    openSettings();
    takeCalls();
    const Vec2 restore = waitFor("Restore Purchases").center();
    tapAt(restore.x, restore.y);
    tapAt(restore.x, restore.y);
    wait(11s);
    EXPECT_THAT(takeCalls(), testing::Contains(testing::EndsWith(".restore")).Times(1));

    tap("Privacy Policy");
    wait(1s);
    driver().back();
    wait(1s);
    EXPECT_EQ(topScreen(), "ContentSettings");
}

TEST_F(SettingsTest, TheBackKeyClosesItOnlyOnceItIsOpen) {
    reachHome();
    tap("bt_options_notpressed");
    // While the box grows, the key is the home screen's, which asks whether to leave the game.
    wait(150ms);
    driver().back();
    wait(1s);
    EXPECT_EQ(topScreen(), "ContentSettings");
    ASSERT_TRUE(driver().dialog());
    driver().answer(2);
    EXPECT_FALSE(driver().dialog());
    driver().back();
    wait(500ms);
    EXPECT_EQ(topScreen(), "ContentHome");
}

TEST_F(SettingsTest, ClosedDuringItsOpeningItLeavesTheBackKeyToTheHomeScreen) {
    reachHome();
    tap("bt_options_notpressed");
    wait(150ms);
    tap("bt_close_notpressed");
    wait(500ms);
    EXPECT_EQ(topScreen(), "ContentHome");
    driver().back();
    wait(100ms);
    EXPECT_TRUE(driver().dialog());
}

TEST_F(SettingsTest, FitsEveryScreen) {
    onEveryScreenSize([&](const std::string& size) {
        openSettings();
        flip("icon_sound");
        screenshot("settings-" + size);
        EXPECT_GT(waitFor("Privacy Policy").xMin, waitFor("box_corner_botleft").center().x);
    });
}

}  // namespace
}  // namespace game
