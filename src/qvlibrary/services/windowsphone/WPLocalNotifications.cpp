/*
 * Forwards scheduling and cancelling to the host as named `WP8Bridge` calls, with the arguments
 * packed into a JSON object.
 */
#include "qvlibrary/services/windowsphone/WPLocalNotifications.hpp"

#include "engine/time/DateJson.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/services/windowsphone/WP8Bridge.hpp"

namespace qv {

std::optional<NotificationId> WPLocalNotifications::scheduleNotification(
    const NotificationTime& when, const NotificationOptions& options) {
    Json fields = {{"alert", options.alert}, {"title", buildSettings().appName}};
    if (const auto* delay = std::get_if<Seconds>(&when)) {
        // A delay and a date travel under different keys, and the host gets exactly one of them:
        // 90 seconds goes as the number 90.
        fields["secondsFromNow"] = delay->count();
    } else {
        fields["coordinatedUniversalTime"] = dateToJson(std::get<Date>(when));
    }
    return asInt64(WP8Bridge::call("WP8-scheduleNotification", fields));
}

void WPLocalNotifications::cancelNotification(std::optional<NotificationId> id) {
    Json fields = Json::object();
    // Without an id the host still gets an object, but an empty one.
    if (id) fields["notificationId"] = *id;
    WP8Bridge::call("WP8-cancelNotification", fields);
}

}  // namespace qv
