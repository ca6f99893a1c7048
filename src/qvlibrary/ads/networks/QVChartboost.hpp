#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"

namespace qv {

/// Interstitials for each screen apart, rewarded videos and a more-games page. Its plug-in has the
/// back key while any of them covers the screen.
class QVChartboost : public PluginNetwork {
public:
    QVChartboost() : PluginNetwork(findAdPlugin("QVNChartboost")) {}

    void simulateAutoCache(AdType networkType) override { keepVideoReady(networkType); }
    void enableMoreGamesCache() override;
    void showMoreGames() override;

private:
    bool start(const Json& networkParams) override;
    void registerCallbacks(const TypeCallbacks& typeCallbacks) override;
    void willCoverScreen() override;
    void didUncoverScreen() override { backKey_.disconnect(); }
    void endMoreGames(const Action& report);

    bool reportMoreGamesFailed_ = false;  ///< A failure to cache the page is nobody's concern.
    Connection backKey_;
};

}  // namespace qv
