/*
 * Resolves the numbers that a network has for one ad type on one screen, and gives the network's
 * text for messages.
 */
#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

#include <fmt/format.h>

namespace qv {

NetworkConfiguration AdNetworkModule::getConfiguration(AdType type,
                                                       const std::string& screen) const {
    const auto general = configurations_.find(type);
    auto configuration =
        general == configurations_.end() ? NetworkConfiguration{} : general->second;
    if (const auto found = screenConfigurations_.find({type, screen});
        found != screenConfigurations_.end()) {
        const NetworkConfiguration& own = found->second;
        // Each number is laid over by itself: a screen that sets just a weight still takes the
        // type's backfillPriority, and an unknown type starts from the defaults.
        if (own.weight) configuration.weight = own.weight;
        if (own.backfillPriority) configuration.backfillPriority = own.backfillPriority;
    }
    return configuration;
}

std::string toText(const AdNetworkModule& network) {
    return fmt::format("network {}:{}", network.name(), fmt::ptr(&network));
}

}  // namespace qv
