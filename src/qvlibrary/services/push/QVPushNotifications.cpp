#include "qvlibrary/services/push/QVPushNotifications.hpp"

#include "engine/native/Notifications.hpp"
#include "engine/native/PushPlugins.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv::QVPushNotifications {
namespace {

using QVNativePluginLoader::loadPlugin;

template <class Interface>
void registerThrough(bool noErrorMessage) {
    loadPlugin<Interface>({.plugin_name = Interface::kName, .noErrorMessage = noErrorMessage})
        .call("registerForPushNotifications", &Interface::registerForPushNotifications);
}

void askPlatform() {
    if (buildSettings().usesFeature("firebase")) {
        loadPlugin<FirebaseMessagingPlugin>({FirebaseMessagingPlugin::kName})
            .call("init", &FirebaseMessagingPlugin::init);
    }
    if (platform().ios) {
        registerThrough<NotificationsPlugin>(false);
    } else if (platform().android) {
        registerThrough<PushNotificationsPlugin>(true);
    }
}

}  // namespace

QVNonPreemptionManager::Suspension registerDevice() {
    ensure(buildSettings().usesFeature("push"),
           "QVPushNotifications requires 'push' to be added to 'usesFeatures' in "
           "'QVBuildSettings.json'");
    return QVNonPreemptionManager::runOutsideCoroutine(askPlatform);
}

}  // namespace qv::QVPushNotifications
