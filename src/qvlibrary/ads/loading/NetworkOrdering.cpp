/*
 * Turns networks with weights and backfill priorities into the order in which they are asked. The
 * constructor sorts them by priority once, and order keeps that sequence behind the network that
 * drawByWeight picks. Weights and priorities are read again for each draw, but the sorting is not
 * repeated.
 */
#include "qvlibrary/ads/loading/NetworkOrdering.hpp"

#include <algorithm>
#include <limits>

#include "qvlibrary/core/math/Draws.hpp"

namespace qv {

AdNetworkModule* drawByWeight(const NetworkList& networks, AdType type, const std::string& screen) {
    std::vector<Weighted<AdNetworkModule*>> candidates;
    for (AdNetworkModule* network : networks) {
        // A network without a weight counts as 0 and is not drawn, though it can still follow as a
        // backfill.
        const double weight = network->getConfiguration(type, screen).weight.value_or(0);
        if (weight > 0) candidates.push_back({weight, network});
    }
    return candidates.empty() ? nullptr : drawNumberFromDistribution(candidates).value_or(nullptr);
}

NetworkOrdering::NetworkOrdering(AdType networkType, std::string screenName, NetworkList networks)
    : networkType_(networkType),
      screenName_(std::move(screenName)),
      networks_(std::move(networks)) {
    std::ranges::stable_sort(networks_, {}, [this](const AdNetworkModule* network) {
        return priorityOf(network).value_or(std::numeric_limits<double>::infinity());
    });
}

const NetworkList& NetworkOrdering::generateNewOrderedNetworkList() {
    // The reference is to the stored list, which the next draw replaces. Copy it to keep it
    // longer.
    return lastOrderedNetworkList_.emplace(order(networks_));
}

NetworkList NetworkOrdering::generateOrderedNetworkListWithOnly(
    const std::set<AdNetworkModule*>& only) const {
    NetworkList chosen = networks_;
    std::erase_if(chosen, [&](AdNetworkModule* network) { return !only.contains(network); });
    return order(chosen);
}

const NetworkList& NetworkOrdering::getOrderedNetworkList() {
    return lastOrderedNetworkList_ ? *lastOrderedNetworkList_ : generateNewOrderedNetworkList();
}

bool NetworkOrdering::hasNetwork(const AdNetworkModule* network) const {
    return std::ranges::find(networks_, network) != networks_.end();
}

std::optional<double> NetworkOrdering::priorityOf(const AdNetworkModule* network) const {
    return network->getConfiguration(networkType_, screenName_).backfillPriority;
}

NetworkList NetworkOrdering::order(const NetworkList& networks) const {
    NetworkList ordered;
    AdNetworkModule* first = drawByWeight(networks, networkType_, screenName_);
    if (first) ordered.push_back(first);
    // Take A with weight 3 and no priority, B with weight 1 and priority 1, and C with priority 2
    // only. Drawing A gives A, B, C. Drawing B gives B, C, since A has no priority to follow with.
    for (AdNetworkModule* network : networks) {
        if (network != first && priorityOf(network).value_or(0) > 0) ordered.push_back(network);
    }
    return ordered;
}

}  // namespace qv
