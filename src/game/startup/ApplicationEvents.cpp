#include "game/startup/ApplicationEvents.hpp"

#include "engine/base/Application.hpp"
#include "game/config/ReminderSignals.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace game {
namespace {

/// Reminders count from the latest suspend.
void rescheduleReminders() {
    sharedBus().notify(kScheduleLocalNotifications);
}

}  // namespace

ApplicationEvents::ApplicationEvents() {
    listeners_ += require<Application>().on(SystemEvent::Type::suspend, rescheduleReminders);
}

}  // namespace game
