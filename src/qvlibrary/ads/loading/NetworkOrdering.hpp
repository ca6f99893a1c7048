#pragma once

#include <optional>
#include <set>
#include <string>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// One of the networks whose weight is above 0, drawn by that weight; null when there is none.
AdNetworkModule* drawByWeight(const NetworkList& networks, AdType type, const std::string& screen);

/// The networks that may serve one ad type on one screen, and the order in which they are asked:
/// one drawn by weight, then the backfills by ascending priority.
class NetworkOrdering {
public:
    NetworkOrdering(AdType networkType, std::string screenName, NetworkList networks);

    /// Draws a list of all the networks, which becomes the last list.
    const NetworkList& generateNewOrderedNetworkList();

    NetworkList generateOrderedNetworkListWithOnly(const std::set<AdNetworkModule*>& only) const;

    /// The last list, drawn now if there is none yet.
    const NetworkList& getOrderedNetworkList();

    /// By ascending backfill priority.
    const NetworkList& networks() const { return networks_; }

    bool hasNetwork(const AdNetworkModule* network) const;

private:
    std::optional<double> priorityOf(const AdNetworkModule* network) const;
    NetworkList order(const NetworkList& networks) const;

    AdType networkType_;
    std::string screenName_;
    NetworkList networks_;
    std::optional<NetworkList> lastOrderedNetworkList_;
};

}  // namespace qv
