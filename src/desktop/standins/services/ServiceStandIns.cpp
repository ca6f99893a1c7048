/*
 * Builds the plug-ins for notifications, push registration, the game network and the backend, and
 * adds each under its kName. Two class templates hold the shared behaviour and can be stacked:
 * Scheduling passes reminders on to the one Reminders object, and Registering answers a
 * registration with an event. The scheduling plug-ins keep nothing themselves, so a reminder set
 * through one can be cancelled through the other.
 */
#include "desktop/standins/services/ServiceStandIns.hpp"

#include "desktop/standins/services/BackendStandIn.hpp"
#include "desktop/standins/services/GameNetworkStandIn.hpp"
#include "desktop/standins/services/Reminders.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/native/PushPlugins.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace desktop {
namespace {

/// A plug-in that schedules through the one notification centre.
template <class Interface>
class Scheduling : public Interface {
public:
    std::optional<NotificationId> scheduleNotification(
        const NotificationTime& when, const NotificationOptions& options) override {
        return require<Reminders>().scheduleNotification(when, options);
    }

    void cancelNotification(std::optional<NotificationId> id) override {
        require<Reminders>().cancelNotification(id);
    }
};

/// A plug-in that registers for push notifications, and gets a token that no service knows.
template <class Interface>
class Registering : public Noting<Interface> {
public:
    Registering() : Noting<Interface>("push") {}

    void registerForPushNotifications() override {
        // The base depends on the template's parameter, so note is found only through this.
        this->note("registerForPushNotifications");
        // The event is posted rather than dispatched within the call, so a handler is not entered
        // from inside the game's own request.
        require<Frames>().post([] {
            require<NamedEvents>().dispatch(
                kNotificationEvent, {{"type", "remoteRegistration"}, {"token", "local-device"}});
        });
    }
};

class MessagingStandIn : public Noting<FirebaseMessagingPlugin> {
public:
    MessagingStandIn() : Noting("push") {}

    void init() override { note("init"); }
};

template <class StandIn>
void add(Plugins& plugins) {
    plugins.add(StandIn::kName, std::make_shared<StandIn>());
}

}  // namespace

void addServiceStandIns(Plugins& plugins) {
    if (qv::QVDevices().winphone) return;
    add<Scheduling<LocalNotificationsPlugin>>(plugins);
    // This interface both schedules and registers, so the templates are nested: Registering builds
    // on Scheduling and keeps its overrides.
    add<Registering<Scheduling<NotificationsPlugin>>>(plugins);
    add<Registering<PushNotificationsPlugin>>(plugins);
    add<MessagingStandIn>(plugins);
    add<GameNetworkStandIn>(plugins);
    add<BackendStandIn>(plugins);
}

}  // namespace desktop
