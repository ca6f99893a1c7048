#pragma once

#include <set>
#include <vector>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// Ready ads, each under its `network`.
class AdObjectStorage {
public:
    // Both are told after the change, and `removed` also of an ad that was not there.
    Event<const Ref<AdObject>&> added;
    Event<const Ref<AdObject>&> removed;

    void add(const Ref<AdObject>& ad);
    void remove(const Ref<AdObject>& ad);

    bool isEmpty() const { return ads_.empty(); }
    bool isNetworkEmpty(AdNetworkModule* network) const { return !firstOf({network}); }

    /// Oldest first.
    const std::vector<Ref<AdObject>>& all() const { return ads_; }

    /// Those of the networks that hold an ad.
    std::set<AdNetworkModule*> getNetworksSetWithStorageFromArray(
        const NetworkList& networks) const;

    /// The newest ad of the first of the networks that holds one, or null.
    Ref<AdObject> firstOf(const NetworkList& networks) const;

private:
    std::vector<Ref<AdObject>> ads_;
};

}  // namespace qv
