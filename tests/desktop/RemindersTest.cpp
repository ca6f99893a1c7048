/*
 * Checks when reminders are scheduled, shown, held back and dropped, by moving the clock over days
 * with the game running, suspended or closed. What was shown is read from the driver's journal,
 * and what is on the screen is looked for by its text. Because a reminder can be put off to the
 * daytime, the tests that wait for one allow for kNight as well.
 */
#include "desktop/standins/services/Reminders.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/time/Clocks.hpp"
#include "game/model/CaseServices.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"
#include "support/PlayTest.hpp"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFiveDays[] = "People at the gym are asking about you! Come and play!";
constexpr char kTenDays[] = "A new friend is here looking for a trainer! Come and play!";

/// The longest that the daytime window puts a reminder off.
constexpr Seconds kNight = 11h;

class RemindersTest : public support::PlayTest {
protected:
    /// The alerts of the journal's entries of that call, since the last look.
    std::vector<std::string> takeAlerts(std::string_view call) {
        // Reading the journal empties it, so entries of other calls are dropped by this look too.
        std::vector<std::string> alerts;
        for (const auto& entry : driver().journal()) {
            if (entry.service == "notifications" && entry.call == call) {
                alerts.push_back(entry.args.at("alert"));
            }
        }
        return alerts;
    }
};

TEST_F(RemindersTest, AClientsNameGoesIntoTheAlertAsItIs) {
    // The name holds a format directive, which must come out as plain text.
    require<game::CaseServices>().remind({"2HoursLeft", "Jo %s", 1h});
    EXPECT_THAT(takeAlerts("scheduleNotification"),
                ElementsAre("You have only 2 hours left to help Jo %s!"));
}

TEST_F(RemindersTest, OneFromTheLastRunShowsWhenItFallsDueUnlessTheGameWasClosedThen) {
    // The five-day reminder falls due within these 131 hours, while the game is closed, so it is
    // not shown afterwards.
    relaunch(5 * 24h + kNight);
    wait(1s);
    EXPECT_THAT(takeAlerts("show"), IsEmpty());

    // Now 251 hours have passed, and the ten-day reminder, due after 240 to 251, has come up in
    // the running game.
    driver().skip(5 * 24h);
    wait(1s);
    EXPECT_TRUE(sees(kTenDays));
    screenshot("Reminder");
    wait(5s);
    EXPECT_FALSE(sees(kTenDays));
    EXPECT_THAT(takeAlerts("show"), ElementsAre(kTenDays));
}

TEST_F(RemindersTest, OneThatFallsDueWhileMinimisedWaitsAndCountsAsOpened) {
    Json opened;
    const auto listener = require<NamedEvents>().listen(
        kNotificationEvent, [&](const Json& event) { return opened = event; });
    driver().suspend();
    driver().wait(5 * 24h + kNight);
    EXPECT_EQ(require<Reminders>().waitingAlert(), kFiveDays);

    driver().resume();
    wait(1s);
    EXPECT_TRUE(sees(kFiveDays));
    EXPECT_EQ(opened["custom"]["pretty"], "5Days");
    EXPECT_EQ(require<Reminders>().waitingAlert(), "");
}

TEST_F(RemindersTest, EachSuspendReplacesThemAndTheSwitchEndsThem) {
    // Were the first visit's reminders kept, its five-day one would fall due during the second
    // suspension, which lasts from day 4 to day 8.
    for (int visit = 0; visit < 2; ++visit) {
        driver().suspend();
        driver().wait(4 * 24h);
        driver().resume();
    }
    qv::localNotifications().setEnableLocalNotifications(false);
    relaunch();
    driver().skip(30 * 24h);
    wait(100ms);
    EXPECT_THAT(takeAlerts("show"), IsEmpty());
}

}  // namespace
}  // namespace desktop
