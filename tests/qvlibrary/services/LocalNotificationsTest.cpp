/*
 * Checks how local notifications are timed, switched off and passed on to a back end. The time
 * window is tested at fixed local times, moving the clock before each registration. What reaches
 * the device is read from the recorded native calls, or from a back end that keeps the options it
 * was given. The on/off switch is stored, so several tests relaunch to see that the next run obeys
 * it.
 */
#include "ServicesTest.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"

namespace qv {
namespace {

/// A back end that keeps what it is handed.
template <class Interface>
struct Keeping : Interface {
    // The time is ignored and the id is the same for each call, so these back ends can be used to
    // check options and counts, but not delays or ids.
    std::optional<NotificationId> scheduleNotification(
        const NotificationTime&, const NotificationOptions& options) override {
        scheduled.push_back(options);
        return 7;
    }

    std::vector<NotificationOptions> scheduled;
};

/// The engine's plug-in, which registers for pushes too.
struct KeepingPlugin : Keeping<NotificationsPlugin> {
    void registerForPushNotifications() override {}
};

class LocalNotificationsTest : public ServicesTest {
protected:
    void goToLocalTime(int hour, int minute) {
        const Date evening{.year = 2026, .month = 12, .day = 31, .hour = hour, .minute = minute};
        // Skips by the difference to the present time, which is negative when the case before
        // stood later on the same day, as from 21:45 to 7:00. As the date is the last of the year,
        // delays past midnight also cross into a new year.
        skip(std::chrono::seconds(toEpochSeconds(evening)) - wallTime());
    }

    static std::vector<std::string> takeScheduling() { return takeCallsOf("notifications"); }

    LocalNotificationConfig reminder{.alert = "Hi", .timeWindow = TimeWindow{8, 22}};
};

TEST_F(LocalNotificationsTest, MovesATimeOutsideTheWindowToItsNextOpening) {
    const struct {
        int hour, minute;
        // The window runs from 8 to 22 with its closing hour left out: 21:00 plus 60 minutes is
        // 22:00, too late, and moves to 8:00, 11 hours away. Half a second past 21:59 is still
        // inside, and so is 8:00 itself. From 12:00, 62 hours lead to 2:00 three days on, so six
        // more are added to reach 8:00.
        Seconds delay, expected;
    } cases[] = {{21, 0, 59min + 0.5s, 59min + 0.5s},
                 {21, 0, 60min, 11h},
                 {21, 45, 30min, 10h + 15min},
                 {7, 0, 1h, 1h},
                 {3, 30, 1h, 4h + 30min},
                 {12, 0, 62h, 68h}};
    for (const auto& [hour, minute, delay, expected] : cases) {
        goToLocalTime(hour, minute);
        const auto result = localNotifications().registerIfEnabled(reminder, delay);
        ASSERT_TRUE(result.allScheduled);
        EXPECT_EQ(result.occurrences.at(0).secondsFromNow, expected) << hour << ":" << minute;
        EXPECT_EQ(result.occurrences.at(0).rescheduled, delay != expected);
    }
}

TEST_F(LocalNotificationsTest, SchedulesEveryRepeatOrNone) {
    goToLocalTime(20, 0);
    // Two repeats make three occurrences: 21:00 is kept as 3600 seconds, while 22:00 and 23:00
    // both move to 8:00, which is 12 hours or 43200 seconds away.
    EXPECT_TRUE(localNotifications().registerNotification(reminder, 1h, 2, 1h).allScheduled);
    EXPECT_THAT(takeScheduling(),
                ElementsAre(HasSubstr(":3600}"), HasSubstr(":43200}"), HasSubstr(":43200}")));

    // Without rescheduling, 21:00 and 21:30 fit but 22:00 does not. The result still marks the
    // fitting ones as scheduled, yet nothing is handed to the device, because one refusal holds
    // back the whole series.
    reminder.timeWindow->dontReschedule = true;
    const auto refused = localNotifications().registerNotification(reminder, 1h, 2, 30min);
    EXPECT_FALSE(refused.allScheduled);
    ASSERT_EQ(refused.occurrences.size(), 3U);
    EXPECT_TRUE(refused.occurrences[1].scheduled);
    EXPECT_FALSE(refused.occurrences[2].scheduled);

    // An infinite delay is refused as well, and is reported as a fault.
    EXPECT_FALSE(
        localNotifications().registerNotification(reminder, Seconds(INFINITY)).allScheduled);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("tried to register notification for inf")));
    EXPECT_THAT(takeScheduling(), IsEmpty());
}

TEST_F(LocalNotificationsTest, TheSwitchCancelsSilencesAndIsRemembered) {
    EXPECT_TRUE(localNotifications().getEnableLocalNotifications());
    // The default is not written to disk; a null here means that the player has never used the
    // switch.
    EXPECT_TRUE(onDisk("kQVLocalNotificationsEnabled").is_null());
    log->takeEvents();

    localNotifications().setEnableLocalNotifications(false);
    // The second call changes nothing, so there is one cancellation and one event, not two.
    localNotifications().setEnableLocalNotifications(false);
    EXPECT_THAT(takeScheduling(), ElementsAre(R"(cancelNotification {"id":null})"));
    const auto events = log->takeEvents();
    ASSERT_EQ(events.size(), 1U);
    EXPECT_EQ(events[0].parameters, (Json{{"qv_local_notification", false}}));

    relaunch();
    // With notifications off, even clearing the badge is left undone, and the 3 stays.
    native->device.badge = 3;
    localNotifications().clearBadge();
    EXPECT_EQ(native->device.badge, 3);
    EXPECT_TRUE(localNotifications().registerIfEnabled(reminder, 1h).disabled);
    EXPECT_THAT(takeScheduling(), IsEmpty());
}

TEST_F(LocalNotificationsTest, AsksIosForPermissionWheneverTheSwitchComesOn) {
    relaunchOn("iPhone OS");
    // Has to be set before the service is first asked for, which happens in the next line.
    require<QVLocalNotificationsConfig>().startsDisabled = true;
    EXPECT_FALSE(localNotifications().getEnableLocalNotifications());
    EXPECT_THAT(takeScheduling(), IsEmpty());

    // Permission is asked for by scheduling an empty notification a minute ahead and cancelling it
    // at once, so the player never sees it.
    const auto probe = ElementsAre(R"(scheduleNotification {"alert":"","secondsFromNow":60})",
                                   HasSubstr("cancelNotification"));
    localNotifications().setEnableLocalNotifications(true);
    EXPECT_THAT(takeScheduling(), probe);
    relaunch();
    // The bare call is enough: the service finds the stored switch on and asks again in the new
    // run.
    localNotifications();
    EXPECT_THAT(takeScheduling(), probe);
}

TEST_F(LocalNotificationsTest, AnOldAndroidFallsBackOnThePluginAndThenOnTheEngine) {
    device.androidApiLevel = 19;
    relaunch();
    const auto plugin = std::make_shared<KeepingPlugin>();
    require<Plugins>().add(NotificationsPlugin::kName, plugin);
    auto& named = require<QVLocalNotificationsConfig>().notifications;
    named = {{"plain", {.sound = "default"}}, {"own", {.custom = {{"pretty", "Mine"}}}}};
    localNotifications().registerNotification(named["plain"], 1h);
    localNotifications().registerNotification(named["own"], 1h);
    ASSERT_EQ(plugin->scheduled.size(), 2U);
    // The plug-in gets no sound when the configuration says "default". The name under which a
    // notification is configured goes into the custom field "pretty", unless that field is already
    // filled.
    EXPECT_EQ(plugin->scheduled[0].sound, std::nullopt);
    EXPECT_EQ(plugin->scheduled[0].custom["pretty"], "plain");
    EXPECT_EQ(plugin->scheduled[1].custom["pretty"], "Mine");

    relaunch();
    removePlugin(NotificationsPlugin::kName);
    auto& builtIn =
        Runtime::current().provide<NotificationScheduler, Keeping<NotificationScheduler>>();
    localNotifications().registerNotification(reminder, 1h);
    EXPECT_EQ(builtIn.scheduled.size(), 1U);
    EXPECT_THAT(console, Contains(HasSubstr("notifications plug-in is missing")));
}

TEST_F(LocalNotificationsTest, OnTheWindowsPhoneTheHostTakesDelaysAndDates) {
    relaunchOn("WinPhone");
    localNotifications().registerNotification({.alert = "Hi"}, 90s);
    // A date goes in as text and comes out as the seconds that remain until it, here 500.
    localNotifications().registerUTC(reminder,
                                     QVLocalNotifications::formatUTCDate(epochSeconds() + 500));
    localNotifications().unregisterAll();
    EXPECT_THAT(takeScheduling(),
                ElementsAre(R"(scheduleNotification {"alert":"Hi","secondsFromNow":90})",
                            R"(scheduleNotification {"alert":"Hi","secondsFromNow":500})",
                            R"(cancelNotification {"id":null})"));
    EXPECT_THAT(console, Not(Contains(HasSubstr("LocalNotifications"))));
}

}  // namespace
}  // namespace qv
