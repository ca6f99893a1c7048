#include "desktop/standins/ads/AdStandIns.hpp"

#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "desktop/standins/ads/KeyStoreStandIn.hpp"
#include "desktop/standins/ads/Placeholders.hpp"

namespace desktop {

void addAdStandIns(Plugins& plugins) {
    plugins.add(QVNPersistence::kName, std::make_shared<KeyStoreStandIn>());
    for (const char* name : {"QVNAppLovin", "QVNMoPub"}) {
        plugins.add(name, std::make_shared<AdPluginStandIn>(name));
    }
}

void serveAds(WindowsPhoneHost& host) {
    host.on("WP8-WPMoreGames", [](const Json&) { showPlaceholderMoreGames({}); });
}

}  // namespace desktop
