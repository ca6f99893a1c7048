/*
 * Collects the networks that have a more-games page, lets them load it ahead after a delay, and
 * shows one drawn by weight. The weights are read at each use, not when a network is added.
 * Closing and failing both end in a notice on the shared bus.
 */
#include "qvlibrary/ads/managers/QVAdsMoreGames.hpp"

#include <algorithm>

#include "engine/native/Alerts.hpp"
#include "qvlibrary/ads/loading/NetworkOrdering.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/i18n/QVI18n.hpp"

namespace qv {
namespace {

constexpr const char* kScreen = "MoreGamesScreen";

void pageClosed() {
    sharedBus().notify(kMoreGamesClosedNotification);
}

void pageFailed() {
    // A failure sends the closed notice too, so whoever waits for the end of the page hears of it
    // either way.
    pageClosed();
    require<Alerts>().show({.title = i18n().t("QVMoreGames Title"),
                            .message = i18n().t("QV Generic Request Error Description"),
                            .buttons = {i18n().t("QV Generic Confirm")}});
}

}  // namespace

void QVAdsMoreGames::addNetwork(const NetworkEntry& entry) {
    AdNetworkModule* network = require<NetworkLoader>().startNetwork(
        entry, MoreGamesCallbacks{.close = pageClosed, .fail = pageFailed});
    // A network listed twice would have twice the chance in the draw.
    if (network && std::ranges::count(networks_, network) == 0) networks_.push_back(network);
}

void QVAdsMoreGames::setConfiguration(const MoreGamesSettings& settings) {
    if (!settings.cache) return;
    // The networks are looked up when the timer fires, so those added during the delay are
    // included.
    caching_ = Timer(settings.delayCacheFor, [this] {
        std::ranges::for_each(weightedNetworks(), &AdNetworkModule::enableMoreGamesCache);
    });
}

void QVAdsMoreGames::showMoreGames() {
    if (auto* network = drawByWeight(networks_, AdType::moreGames, kScreen))
        network->showMoreGames();
}

NetworkList QVAdsMoreGames::weightedNetworks() const {
    NetworkList weighted = networks_;
    std::erase_if(weighted, [](const AdNetworkModule* network) {
        // An empty optional compares as less than 0, so a network without a weight is erased as
        // well.
        return network->getConfiguration(AdType::moreGames, kScreen).weight <= 0;
    });
    return weighted;
}

}  // namespace qv
