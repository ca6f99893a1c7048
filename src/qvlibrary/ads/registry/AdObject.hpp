#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

class AdNetworkModule;

/// The token for one ready ad, known by its identity. A network with more to remember derives
/// from it.
struct AdObject {
    explicit AdObject(std::optional<std::string> forScreen = {}) : screen(std::move(forScreen)) {}
    virtual ~AdObject() = default;

    /// Given by a network that loads for each screen apart, and kept for the ad's life.
    const std::optional<std::string> screen;
    AdNetworkModule* network = nullptr;  ///< Set by the managers.
};

/// Reports that a network was handed no ad, or an ad that another network made.
void reportNotOwnAd(const AdObject* ad, std::string_view network, std::string_view operation);

/// The ad as the kind that the network makes; null, reported, when it is not one of those.
template <class Own>
const Own* ownAd(const Ref<AdObject>& ad, std::string_view network, std::string_view operation) {
    const auto* own = dynamic_cast<const Own*>(ad.get());
    if (!own) reportNotOwnAd(ad.get(), network, operation);
    return own;
}

/// How a request for an ad ends: with the ad, or with null when none could be loaded.
using AdAnswer = std::function<void(const Ref<AdObject>& ad)>;

std::string toText(const AdObject& ad);

}  // namespace qv
