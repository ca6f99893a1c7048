#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/ads/loading/AdObjectLoader.hpp"
#include "qvlibrary/ads/loading/AdObjectStorage.hpp"
#include "qvlibrary/ads/loading/NetworkOrdering.hpp"

namespace qv {

/// The screens of an ad type that loads for each screen apart: their networks, their waterfalls
/// and their ready ads. An ad that names no screen is filed under every screen that uses its
/// network. Only `has` and `ready` take a screen that has not been configured.
class ScreenCaches {
public:
    /// Gives a screen those of the listed networks that `findStarted` knows, and its waterfall,
    /// whose `screen` names it. A screen configured before keeps its cache and its waterfall, whose
    /// attempts go on; only its networks and their order, and the waterfall's time to try the next
    /// network, are new.
    void configure(AdObjectLoader::Params loading, const std::vector<ScreenNetwork>& networks,
                   const std::function<AdNetworkModule*(const std::string& name)>& findStarted);

    bool has(const std::string& screen) const { return screens_.contains(screen); }

    /// Gives the screen a cache. Until then no ad is filed under it.
    void open(const std::string& screen);

    /// Draws a new order and runs the waterfall, of which only the first report counts. False,
    /// with no report, when the screen has no network to ask.
    bool load(const std::string& screen, AdObjectLoader::Report report);

    /// The order that was drawn last.
    const NetworkList& order(const std::string& screen);

    /// The cached ad of the first network in that order that has one, or null.
    Ref<AdObject> ready(const std::string& screen);

    void remove(const Ref<AdObject>& ad);

    /// A copy of every cache, by screen.
    std::map<std::string, std::vector<Ref<AdObject>>> contents() const;

private:
    struct ScreenCache {
        ScreenCache(NetworkOrdering networks, AdObjectLoader::Params loading)
            : ordering(std::move(networks)), loader(std::move(loading)) {}

        NetworkOrdering ordering;
        AdObjectLoader loader;
        std::optional<AdObjectStorage> ads;
    };

    void file(const Ref<AdObject>& ad);

    std::map<std::string, ScreenCache> screens_;
};

}  // namespace qv
