/*
 * Registers the ad networks under their plug-in names, backed by `AdPluginStandIn` objects that
 * `AdStandIns` makes once for each name and keeps. Whoever asks `named` for the same name gets the
 * same object, so a script set on it governs the network however the game reaches it.
 */
#include "desktop/standins/ads/AdStandIns.hpp"

#include <fmt/format.h>

#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "desktop/standins/ads/EventAdStandIns.hpp"
#include "desktop/standins/ads/KeyStoreStandIn.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace desktop {
namespace {

Ref<AdPluginStandIn> addStandIn(Plugins& plugins, const std::string& name) {
    auto standIn = require<AdStandIns>().named(name);
    plugins.add(name, standIn);
    return standIn;
}

class AdXFactoryStandIn : public QVNAdPluginFactory {
public:
    std::string newInstance() override {
        // The names run "QVNAdX-1", "QVNAdX-2" and so on. Each plug-in is added before its name is
        // returned, so the caller can look it up at once.
        std::string name = fmt::format("QVNAdX-{}", ++instances_);
        addStandIn(require<Plugins>(), name);
        return name;
    }

private:
    int instances_ = 0;
};

}  // namespace

Ref<AdPluginStandIn> AdStandIns::named(const std::string& service) {
    // A new name puts an empty pointer in the map, which the next line fills through the
    // reference.
    auto& standIn = standIns_[service];
    if (!standIn) standIn = std::make_shared<AdPluginStandIn>(service);
    return standIn;
}

void addAdStandIns(Plugins& plugins) {
    plugins.add(QVNPersistence::kName, std::make_shared<KeyStoreStandIn>());
    // The Windows phone host's events carry no videos, so it has this one plug-in for them.
    addStandIn(plugins, "QVNAppLovin");
    if (qv::QVDevices().winphone) return;

    for (const char* name : {"QVNAmazonAds", "QVNChartboost", "QVNInMobi", "QVNMoPub",
                             "QVNMobileCore", "QVNStartApp", "QVNVmax"}) {
        addStandIn(plugins, name);
    }
    for (const char* name : {"QVNAdcolony", "QVNVungle", kSupersonicPlugin}) {
        // Set before the game can call `init`, which reads it to decide whether to load the first
        // video.
        addStandIn(plugins, name)->script.preloads = true;
    }
    plugins.add(QVNAdPluginFactory::kAdXName, std::make_shared<AdXFactoryStandIn>());
    addEventAdStandIns(plugins);
}

}  // namespace desktop
