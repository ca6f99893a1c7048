/*
 * Turns reminders into local notifications: a configured text is looked up by key, given the
 * client's name and registered with a delay. Rescheduling clears the lot first, then collects them
 * again.
 */
#include "game/startup/Reminders.hpp"

#include "game/config/ReminderSignals.hpp"
#include "game/model/CaseManager.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"

namespace game {

void remind(const Reminder& reminder) {
    constexpr std::string_view kClientName = "%s";
    auto& service = localNotifications();
    // A copy, so the configured text keeps its "%s" for the next client.
    LocalNotificationConfig notification =
        require<QVLocalNotificationsConfig>().notifications.at(reminder.notification);
    if (const auto place = notification.alert.find(kClientName); place != std::string::npos) {
        notification.alert.replace(place, kClientName.size(), reminder.clientName);
    }
    service.registerIfEnabled(notification, reminder.fromNow);
}

void rescheduleReminders() {
    // It answers the signal, and behind the loading screen nothing has asked for it yet.
    require<CaseManager>();
    // This comes first, or it would wipe out the reminders registered below.
    localNotifications().unregisterAll();
    sharedBus().notify(kScheduleLocalNotifications);
    remind({.notification = "5Days", .fromNow = 5 * 24h});
    remind({.notification = "10Days", .fromNow = 10 * 24h});
}

}  // namespace game
