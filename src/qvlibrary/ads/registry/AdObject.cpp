/*
 * Turns an ad into text for messages, and reports the ad that a network was handed but cannot use.
 */
#include "qvlibrary/ads/registry/AdObject.hpp"

#include <fmt/format.h>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv {

std::string toText(const AdObject& ad) {
    return fmt::format("{{ adObject:{}; {} }}", fmt::ptr(&ad),
                       ad.network ? toText(*ad.network) : "network nil");
}

void reportNotOwnAd(const AdObject* ad, std::string_view network, std::string_view operation) {
    // Stands when the ad exists but no manager has set its network yet; the branches below replace
    // it.
    std::string given = "another network's ad";
    if (!ad) {
        given = "no ad";
    } else if (ad->network) {
        given = fmt::format("an ad of {}", ad->network->name());
    }
    QVErrorAnalytics::sendErrorMessage(fmt::format(
        "{}: {} needs one of its own ads, and was given {}", network, operation, given));
}

}  // namespace qv
