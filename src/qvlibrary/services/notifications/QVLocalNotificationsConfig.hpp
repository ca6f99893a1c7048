#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The local hours in which a notification may show. It does not wrap midnight.
struct TimeWindow {
    int from = 0;
    int to = 24;                  ///< This hour is outside.
    bool dontReschedule = false;  ///< A time outside it fails, instead of being moved.
};

struct LocalNotificationConfig {
    std::string alert;
    int badge = 0;
    std::optional<std::string> sound;  ///< A file's name, or "default".
    std::optional<TimeWindow> timeWindow;
    Json custom;  ///< Its "pretty" names the notification to analytics.
};

struct QVLocalNotificationsConfig {
    std::map<std::string, LocalNotificationConfig> notifications;
    bool startsDisabled = false;  ///< The switch is off until the player turns it on.
};

}  // namespace qv
