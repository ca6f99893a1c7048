/*
 * Joins a network order, a waterfall and an optional ad cache for each screen. configure sets up
 * the first two, open adds the cache, and load runs the waterfall over a new order. Loaded ads
 * come back through file, which may put one ad under several screens. configure has to come first,
 * because open, load and order throw for a screen that is not in the map.
 */
#include "qvlibrary/ads/loading/ScreenCaches.hpp"

#include <algorithm>

namespace qv {

void ScreenCaches::configure(
    AdObjectLoader::Params loading, const std::vector<ScreenNetwork>& networks,
    const std::function<AdNetworkModule*(const std::string&)>& findStarted) {
    // Throws when the parameters name no screen.
    const std::string screen = loading.screen.value();
    NetworkList started;
    for (const auto& [name, configuration] : networks) {
        AdNetworkModule* network = findStarted(name);
        if (!network) continue;
        if (configuration) {
            network->addExtraConfiguration(loading.networkType, screen, *configuration);
        }
        if (std::ranges::count(started, network) == 0) started.push_back(network);
    }

    NetworkOrdering ordering(loading.networkType, screen, std::move(started));
    ordering.generateNewOrderedNetworkList();
    if (const auto found = screens_.find(screen); found != screens_.end()) {
        found->second.ordering = std::move(ordering);
        found->second.loader.setTimeToTryNext(loading.timeToTryNext);
        return;
    }
    // The loader keeps this pointer, so the object must stay at its address once it has screens.
    loading.onLoaded = [this](const Ref<AdObject>& ad) { file(ad); };
    screens_.try_emplace(screen, std::move(ordering), std::move(loading));
}

void ScreenCaches::open(const std::string& screen) {
    auto& ads = screens_.at(screen).ads;
    if (!ads) ads.emplace();
}

bool ScreenCaches::load(const std::string& screen, AdObjectLoader::Report report) {
    ScreenCache& cache = screens_.at(screen);
    const NetworkList& networks = cache.ordering.generateNewOrderedNetworkList();
    if (networks.empty()) return false;
    // The loader copies the list, so a later draw does not disturb a waterfall that is still
    // running.
    cache.loader.prepareNetworks(networks, AdObjectLoader::firstOnly(std::move(report)));
    return true;
}

const NetworkList& ScreenCaches::order(const std::string& screen) {
    return screens_.at(screen).ordering.getOrderedNetworkList();
}

Ref<AdObject> ScreenCaches::ready(const std::string& screen) {
    const auto found = screens_.find(screen);
    if (found == screens_.end() || !found->second.ads) return nullptr;
    // The drawn order decides, not the age of the ads: with the order B, A, an ad of B is given
    // even when A's is newer.
    return found->second.ads->firstOf(order(screen));
}

void ScreenCaches::remove(const Ref<AdObject>& ad) {
    for (auto& [screen, cache] : screens_) {
        // An ad may sit in several caches, so all of them are told.
        if (cache.ads) cache.ads->remove(ad);
    }
}

std::map<std::string, std::vector<Ref<AdObject>>> ScreenCaches::contents() const {
    std::map<std::string, std::vector<Ref<AdObject>>> contents;
    for (const auto& [screen, cache] : screens_) {
        if (cache.ads) contents[screen] = cache.ads->all();
    }
    return contents;
}

void ScreenCaches::file(const Ref<AdObject>& ad) {
    for (auto& [screen, cache] : screens_) {
        const bool serves =
            ad->screen ? ad->screen == screen : cache.ordering.hasNetwork(ad->network);
        // A screen that has not been opened is passed over. If no open screen takes the ad, it is
        // not cached at all.
        if (serves && cache.ads) cache.ads->add(ad);
    }
}

}  // namespace qv
