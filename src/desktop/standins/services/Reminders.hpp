#pragma once

#include <map>

#include "desktop/Prelude.hpp"
#include "engine/base/Connection.hpp"
#include "engine/native/Notifications.hpp"

namespace desktop {

/// The device's notification centre. Pending reminders are kept among the caches, from run to run.
///
/// One that falls due while the game is open shows as a toast. One that falls due while it is
/// minimised waits, and the player's return counts as opening it. Nothing runs while the game is
/// closed, so what fell due then is dropped.
class Reminders : public NotificationScheduler {
public:
    Reminders();

    std::optional<NotificationId> scheduleNotification(const NotificationTime& when,
                                                       const NotificationOptions& options) override;
    void cancelNotification(std::optional<NotificationId> id) override;

    /// Runs in every step; a host calls it itself while the game is suspended. Of several that are
    /// due, the latest makes the others stale.
    void deliverDue();

    /// The text of the reminder that waits for the player's return; empty when none does.
    std::string waitingAlert() const { return waiting_ ? waiting_->alert : ""; }

private:
    struct Pending {
        Seconds due;  ///< Since the epoch.
        NotificationOptions options;
    };

    void openWaiting();
    void load();
    void save() const;

    std::map<NotificationId, Pending> pending_;
    NotificationId lastId_ = 0;
    std::optional<NotificationOptions> waiting_;
    Connections listeners_;
};

}  // namespace desktop
