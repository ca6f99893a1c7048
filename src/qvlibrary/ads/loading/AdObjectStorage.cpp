/*
 * Keeps ready ads in one list in the order of their arrival, and finds them by walking the
 * networks in the caller's order.
 */
#include "qvlibrary/ads/loading/AdObjectStorage.hpp"

#include <algorithm>

#include "qvlibrary/core/Assert.hpp"

namespace qv {

void AdObjectStorage::add(const Ref<AdObject>& ad) {
    ensure(ad->network, "Must have network when creating an AdObject");
    // An ad that is already listed keeps its place, but `added` is emitted for it again.
    if (std::ranges::find(ads_, ad) == ads_.end()) ads_.push_back(ad);
    added.emit(ad);
}

void AdObjectStorage::remove(const Ref<AdObject>& ad) {
    // The argument may be an element of the list.
    const auto leaving = ad;  // NOLINT(performance-unnecessary-copy-initialization)
    std::erase(ads_, leaving);
    removed.emit(leaving);
}

std::set<AdNetworkModule*> AdObjectStorage::getNetworksSetWithStorageFromArray(
    const NetworkList& networks) const {
    std::set<AdNetworkModule*> holding;
    for (AdNetworkModule* network : networks) {
        if (!isNetworkEmpty(network)) holding.insert(network);
    }
    return holding;
}

Ref<AdObject> AdObjectStorage::firstOf(const NetworkList& networks) const {
    for (const AdNetworkModule* network : networks) {
        // Searched from the back: with ads A1, B1, A2, the networks B, A give B1, and A alone
        // gives A2.
        const auto found =
            std::ranges::find(ads_.rbegin(), ads_.rend(), network, &AdObject::network);
        if (found != ads_.rend()) return *found;
    }
    return nullptr;
}

}  // namespace qv
