#pragma once

#include "engine/time/Timers.hpp"
#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// The ad networks that have a more-games page. One whose weight is not above 0 takes no part.
class QVAdsMoreGames {
public:
    void addNetwork(const NetworkEntry& entry);

    /// May come before the networks: their pages are loaded ahead in a later step.
    void setConfiguration(const MoreGamesSettings& settings);

    bool hasMoreGamesNetwork() const { return !weightedNetworks().empty(); }

    /// Shows the page of a network that is drawn by weight.
    void showMoreGames();

private:
    NetworkList weightedNetworks() const;

    NetworkList networks_;
    Timer caching_;
};

}  // namespace qv
