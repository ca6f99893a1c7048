/*
 * Ties the system's suspend and exit events to the notifications: both clear the badge, and
 * suspending also reschedules the reminders, so that they follow the state the player left.
 */
#include "game/startup/ApplicationEvents.hpp"

#include "engine/base/Application.hpp"
#include "game/startup/Reminders.hpp"
#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"

namespace game {

ApplicationEvents::ApplicationEvents() {
    auto& application = require<Application>();
    listeners_ += application.on(SystemEvent::Type::suspend, [] {
        localNotifications().clearBadge();
        rescheduleReminders();
    });
    listeners_ +=
        application.on(SystemEvent::Type::exit, [] { localNotifications().clearBadge(); });
}

}  // namespace game
