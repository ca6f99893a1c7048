#pragma once

#include <vector>

#include "engine/native/Notifications.hpp"
#include "qvlibrary/services/notifications/QVLocalNotificationsConfig.hpp"

namespace qv {

/// The game's reminders, each moved into its window of local hours, and the player's switch for
/// them.
class QVLocalNotifications {
public:
    struct Occurrence {
        bool scheduled = true;     ///< It may be scheduled: it is in the window, or can be moved.
        bool rescheduled = false;  ///< It was moved to the start of a window.
        Seconds secondsFromNow{};
    };

    struct Registration {
        bool allScheduled = false;  ///< If not, none was.
        bool disabled = false;      ///< The switch was off.
        std::vector<Occurrence> occurrences;
    };

    /// Names each configured notification in its custom data, picks the back end and reads the
    /// switch.
    QVLocalNotifications();

    /// Schedules the notification and its repeats, whatever the switch says. An endless delay is
    /// reported, and has no occurrences.
    Registration registerNotification(const LocalNotificationConfig& notification,
                                      Seconds secondsFromNow, int repeatTimes = 0,
                                      Seconds repeatAfterSeconds = {});
    Registration registerIfEnabled(const LocalNotificationConfig& notification,
                                   Seconds secondsFromNow, int repeatTimes = 0,
                                   Seconds repeatAfterSeconds = {});

    /// Without the window, the custom data or the switch.
    void registerUTC(const LocalNotificationConfig& notification, const Date& date);
    static Date formatUTCDate(std::int64_t seconds) { return toDate(seconds, Zone::utc); }
    static Date getUTCDate();

    void unregisterAll() { backEnd_->cancelNotification(std::nullopt); }

    /// Only while the switch is on.
    void clearBadge() const;

    bool initEnableLocalNotifications();
    bool getEnableLocalNotifications() const { return isEnabled_; }

    /// Saves a change at once. Turning it off cancels what is pending.
    void setEnableLocalNotifications(bool enabled, bool force = false);

private:
    void probePermission();

    Ref<NotificationsPlugin> plugin_;
    NotificationScheduler* backEnd_ = nullptr;
    bool isEnabled_ = false;
};

inline QVLocalNotifications& localNotifications() {
    return require<QVLocalNotifications>();
}

}  // namespace qv
