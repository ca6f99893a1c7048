#include "game/startup/Reminders.hpp"

#include "game/config/ReminderSignals.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"

namespace game {

void remind(const Reminder& reminder) {
    constexpr std::string_view kClientName = "%s";
    auto& service = localNotifications();
    LocalNotificationConfig notification =
        require<QVLocalNotificationsConfig>().notifications.at(reminder.notification);
    if (const auto place = notification.alert.find(kClientName); place != std::string::npos) {
        notification.alert.replace(place, kClientName.size(), reminder.clientName);
    }
    service.registerIfEnabled(notification, reminder.fromNow);
}

void rescheduleReminders() {
    localNotifications().unregisterAll();
    sharedBus().notify(kScheduleLocalNotifications);
    remind({.notification = "5Days", .fromNow = 5 * 24h});
    remind({.notification = "10Days", .fromNow = 10 * 24h});
}

}  // namespace game
