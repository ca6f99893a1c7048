#pragma once

#include "engine/native/Notifications.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The host's notifications, which show the alert under the application's name and know neither
/// badge nor sound.
class WPLocalNotifications : public NotificationScheduler {
public:
    std::optional<NotificationId> scheduleNotification(const NotificationTime& when,
                                                       const NotificationOptions& options) override;
    void cancelNotification(std::optional<NotificationId> id) override;
};

}  // namespace qv
