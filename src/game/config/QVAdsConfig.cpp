/*
 * Builds the ads and more-games configurations at call time, reading the hosts from AppSettings
 * and giving each of four stores its own document address.
 */
#include "game/config/QVAdsConfig.hpp"

#include <fmt/format.h>

#include "engine/base/AppSettings.hpp"
#include "game/config/ProductNames.hpp"
#include "game/config/QVCreditsConfig.hpp"

namespace game {
namespace {

// Only the last part differs by store, "ios" giving "-ads-ios.json". The host must not end in a
// slash, as one is added after it.
std::string adDocument(std::string_view store) {
    return fmt::format("{}/ads/trimtidesunvale-ads-{}.json",
                       require<AppSettings>().text("hosts.ads"), store);
}

}  // namespace

QVAdsConfig adsConfig() {
    return {.urls = {{Store::apple, adDocument("ios")},
                     {Store::google, adDocument("and")},
                     {Store::amazon, adDocument("amz")},
                     {Store::microsoft, adDocument("wp")}},
            .removeAdsProductName = kProductRemoveAds,
            .noAdsCredit = kCreditNoAds};
}

QVMoreGamesConfig moreGamesConfig() {
    return {.url = require<AppSettings>().text("hosts.games") + "/?from=trim-tide-sunvale"};
}

}  // namespace game
