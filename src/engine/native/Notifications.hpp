#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/Json.hpp"
#include "engine/native/Plugins.hpp"
#include "engine/time/Calendar.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

struct NotificationOptions {
    std::string alert;
    int badge = 0;                     ///< The number that it puts on the application's icon.
    std::optional<std::string> sound;  ///< A file's name, or "default".
    Json custom;  ///< Comes back with the notification event when it opens the application.
};

/// A delay from now, or a date in UTC.
using NotificationTime = std::variant<Seconds, Date>;

using NotificationId = std::int64_t;

/// Has the device show notifications later, whether or not the application still runs. The
/// runtime's own instance stands for the engine's built-in calls; without a host they do nothing.
class NotificationScheduler {
public:
    virtual ~NotificationScheduler() = default;

    virtual std::optional<NotificationId> scheduleNotification(const NotificationTime&,
                                                               const NotificationOptions&) {
        return std::nullopt;
    }

    /// Without an id, cancels every pending notification of the application.
    virtual void cancelNotification(std::optional<NotificationId>) {}
};

/// The engine's notifications plug-in.
class NotificationsPlugin : public Plugin, public NotificationScheduler {
public:
    static constexpr const char* kName = "notifications";

    /// Answered by a notification event with the device's token.
    virtual void registerForPushNotifications() = 0;
};

/// Our own native module.
class LocalNotificationsPlugin : public Plugin, public NotificationScheduler {
public:
    static constexpr const char* kName = "QVNNativeLocalNotifications";
};

}  // namespace engine
