#include "qvlibrary/services/notifications/QVLocalNotifications.hpp"

#include <algorithm>
#include <cmath>

#include "engine/base/Console.hpp"
#include "engine/native/DeviceControls.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/services/notifications/QVNativeLocalNotifications.hpp"

namespace qv {
namespace {

using Occurrence = QVLocalNotifications::Occurrence;

constexpr char kEnabledKey[] = "kQVLocalNotificationsEnabled";
constexpr Seconds kProbeDelay = 60s;

void nameNotifications(QVLocalNotificationsConfig& config) {
    for (auto& [name, notification] : config.notifications) {
        if (!notification.custom.is_object()) notification.custom = Json::object();
        notification.custom.emplace("pretty", name);
    }
}

Occurrence fitToWindow(Seconds delay, const std::optional<TimeWindow>& window) {
    const std::int64_t now = epochSeconds();
    const Date target = toDate(now + std::llround(std::floor(delay.count())));
    if (!window || (window->from <= target.hour && target.hour < window->to)) {
        return {.secondsFromNow = delay};
    }
    const Date opening{.year = target.year,
                       .month = target.month,
                       .day = target.hour > window->from ? target.day + 1 : target.day,
                       .hour = window->from};
    return {.scheduled = !window->dontReschedule,
            .rescheduled = true,
            .secondsFromNow = std::chrono::seconds(toEpochSeconds(opening) - now)};
}

NotificationOptions optionsOf(const LocalNotificationConfig& notification) {
    NotificationOptions options{notification.alert, notification.badge, notification.sound,
                                notification.custom};
    // Android would look for a file of that name.
    if (platform().android && options.sound == "default") options.sound.reset();
    return options;
}

}  // namespace

QVLocalNotifications::QVLocalNotifications() {
    nameNotifications(require<QVLocalNotificationsConfig>());
    if (auto& front = require<QVNativeLocalNotifications>(); front.isAvailable()) {
        backEnd_ = &front;
    } else {
        plugin_ = require<Plugins>().find<NotificationsPlugin>(NotificationsPlugin::kName);
        backEnd_ = plugin_.get();
    }
    if (!backEnd_) {
        printLine("ERROR : QVLocalNotifications : the notifications plug-in is missing.");
        backEnd_ = &require<NotificationScheduler>();
    }
    initEnableLocalNotifications();
}

QVLocalNotifications::Registration QVLocalNotifications::registerNotification(
    const LocalNotificationConfig& notification, Seconds secondsFromNow, int repeatTimes,
    Seconds repeatAfterSeconds) {
    if (!std::isfinite(secondsFromNow.count())) {
        QVErrorAnalytics::sendErrorMessage(
            "QVLocalNotifications tried to register notification for inf");
        return {};
    }
    Registration registration;
    for (int i = 0; i <= repeatTimes; ++i) {
        registration.occurrences.push_back(
            fitToWindow(secondsFromNow + repeatAfterSeconds * i, notification.timeWindow));
    }
    registration.allScheduled =
        std::ranges::all_of(registration.occurrences, &Occurrence::scheduled);
    if (registration.allScheduled) {
        for (const Occurrence& occurrence : registration.occurrences) {
            backEnd_->scheduleNotification(occurrence.secondsFromNow, optionsOf(notification));
        }
    }
    return registration;
}

QVLocalNotifications::Registration QVLocalNotifications::registerIfEnabled(
    const LocalNotificationConfig& notification, Seconds secondsFromNow, int repeatTimes,
    Seconds repeatAfterSeconds) {
    if (!isEnabled_) return {.disabled = true};
    return registerNotification(notification, secondsFromNow, repeatTimes, repeatAfterSeconds);
}

void QVLocalNotifications::registerUTC(const LocalNotificationConfig& notification,
                                       const Date& date) {
    backEnd_->scheduleNotification(date,
                                   {notification.alert, notification.badge, notification.sound});
}

Date QVLocalNotifications::getUTCDate() {
    return formatUTCDate(epochSeconds());
}

void QVLocalNotifications::clearBadge() const {
    if (isEnabled_) require<DeviceControls>().setBadge(0);
}

bool QVLocalNotifications::initEnableLocalNotifications() {
    const bool byDefault = !require<QVLocalNotificationsConfig>().startsDisabled;
    isEnabled_ = require<QVSettings>().readBool(kEnabledKey, byDefault);
    if (isEnabled_) probePermission();
    return isEnabled_;
}

void QVLocalNotifications::setEnableLocalNotifications(bool enabled, bool force) {
    if (enabled == isEnabled_ && !force) return;
    isEnabled_ = enabled;
    require<QVSettings>().write(kEnabledKey, enabled);
    if (enabled) {
        probePermission();
    } else {
        unregisterAll();
    }
    analytics().logEvent("qv_change_local_notification", {{"qv_local_notification", enabled}});
}

// iOS asks for the player's permission the first time that something is scheduled.
void QVLocalNotifications::probePermission() {
    if (!platform().ios) return;
    if (const auto id = backEnd_->scheduleNotification(kProbeDelay, {})) {
        backEnd_->cancelNotification(id);
    }
}

}  // namespace qv
