/*
 * Starts its plug-in with empty ids and leaves interstitials, videos and their reloading to
 * PluginNetwork; without the plug-in, start gives false and is tried again at the next init.
 */
#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"

namespace qv {

/// Interstitials and rewarded videos, with no parameters.
class QVAppLovin : public PluginNetwork {
public:
    QVAppLovin() : PluginNetwork(findAdPlugin("QVNAppLovin")) {}

    void simulateAutoCache(AdType networkType) override { keepVideoReady(networkType); }

private:
    bool start(const Json&) override {
        if (!isAvailable()) return false;
        plugin().init({});
        postVideoSignals();
        serveInterstitials();
        serveVideos();
        return true;
    }
};

}  // namespace qv
