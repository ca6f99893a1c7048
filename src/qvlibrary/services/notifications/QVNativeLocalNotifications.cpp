#include "qvlibrary/services/notifications/QVNativeLocalNotifications.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/services/windowsphone/WPLocalNotifications.hpp"

namespace qv {
namespace {

constexpr int kLeastAndroidApiLevel = 21;

}  // namespace

QVNativeLocalNotifications::QVNativeLocalNotifications()
    : module_(require<Plugins>().find<LocalNotificationsPlugin>(LocalNotificationsPlugin::kName)) {
    if (module_) return;
    if (platform().winphone) {
        module_ = std::make_shared<WPLocalNotifications>();
    } else {
        printLine("Engine Enterprise: {} missing.", LocalNotificationsPlugin::kName);
    }
}

std::optional<NotificationId> QVNativeLocalNotifications::scheduleNotification(
    const NotificationTime& when, const NotificationOptions& options) {
    return module_ ? module_->scheduleNotification(when, options) : std::nullopt;
}

void QVNativeLocalNotifications::cancelNotification(std::optional<NotificationId>) {
    if (module_) module_->cancelNotification(std::nullopt);
}

bool QVNativeLocalNotifications::isAvailable() const {
    if (!module_) return false;
    return !platform().android ||
           require<DeviceInfo>().androidApiLevel.value_or(0) >= kLeastAndroidApiLevel;
}

}  // namespace qv
