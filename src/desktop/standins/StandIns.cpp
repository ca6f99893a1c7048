/*
 * Fills the runtime's `Plugins` with the desktop's replacements for native services, each under
 * the name by which the game looks it up, and then hooks services to the named events of the
 * Windows phone host. The first five are added here, and the larger families add their own.
 */
#include "desktop/standins/StandIns.hpp"

#include "desktop/standins/CloudStoreStandIn.hpp"
#include "desktop/standins/DeviceKeyStandIn.hpp"
#include "desktop/standins/NativeInfoStandIn.hpp"
#include "desktop/standins/ProgressDialogStandIn.hpp"
#include "desktop/standins/WindowsPhoneHost.hpp"
#include "desktop/standins/ads/AdStandIns.hpp"
#include "desktop/standins/analytics/AnalyticsStandIns.hpp"
#include "desktop/standins/analytics/CrashReportStandIn.hpp"
#include "desktop/standins/services/ServiceStandIns.hpp"
#include "desktop/standins/services/WindowsPhoneServices.hpp"
#include "desktop/standins/social/SocialStandIns.hpp"
#include "desktop/standins/store/StoreFronts.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/native/Plugins.hpp"

namespace desktop {

using namespace engine;

void installStandIns() {
    auto& plugins = require<Plugins>();
    plugins.add(NativeInfoPlugin::kName, std::make_shared<NativeInfoStandIn>());
    plugins.add(ProgressDialogPlugin::kName, std::make_shared<ProgressDialogStandIn>());
    plugins.add(CloudStorePlugin::kName, std::make_shared<CloudStoreStandIn>());
    plugins.add(DeviceKeyPlugin::kName, std::make_shared<DeviceKeyStandIn>());
    plugins.add(CrashReportPlugin::kName, std::make_shared<CrashReportStandIn>());
    // Which plug-ins this adds depends on the device being played: a Windows phone gets fewer of
    // them.
    addAdStandIns(plugins);
    addTrackerStandIns(plugins);
    addEventStandIns(plugins);
    addAttributionStandIns(plugins);
    addTagStandIns(plugins);
    addStorePlugins(plugins);
    addServiceStandIns(plugins);
    addSocialStandIns(plugins);

    // The host belongs to the runtime and holds the connections that these calls make, so the
    // events are still served after this function returns.
    auto& windowsPhone = require<WindowsPhoneHost>();
    serveAds(windowsPhone);
    serveStore(windowsPhone);
    serveDeviceServices(windowsPhone);
    serveSocialNetwork(windowsPhone);
}

}  // namespace desktop
