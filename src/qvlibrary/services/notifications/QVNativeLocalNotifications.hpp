#pragma once

#include "engine/native/Notifications.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The front of our native notifications module or, on the Windows phone, of the host's.
class QVNativeLocalNotifications : public NotificationScheduler {
public:
    QVNativeLocalNotifications();

    std::optional<NotificationId> scheduleNotification(const NotificationTime& when,
                                                       const NotificationOptions& options) override;

    /// Cancels every pending notification, whatever the id.
    void cancelNotification(std::optional<NotificationId>) override;

    bool isAvailable() const;

private:
    Ref<NotificationScheduler> module_;
};

}  // namespace qv
