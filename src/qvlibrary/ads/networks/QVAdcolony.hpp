/*
 * Serves interstitials and videos from a plug-in that loads them by itself. Requests therefore
 * start no load: they only report to the holders, through a timer, what can be shown.
 */
#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv {

/// Interstitials and rewarded videos, which its plug-in loads without being asked.
class QVAdcolony : public PluginNetwork {
public:
    QVAdcolony() : PluginNetwork(findAdPlugin("QVNAdcolony")) {}

    void simulateAutoCache(AdType networkType) override { keepVideoReady(networkType); }

private:
    // Keeps the base class from registering the click callbacks.
    bool reportsClicks(AdType) const override { return false; }

    bool start(const Json& networkParams) override {
        if (!isAvailable()) return false;
        const auto store = QVConfigSelectorByStore::currentKey().value_or("");
        plugin().init(
            {.appId = asText(field(networkParams, "appId")),
             .interstitialId = asText(field(networkParams, "interstitialZoneID")),
             .rewardedId = asText(field(networkParams, "rewardedZoneID")),
             .clientOptions = fmt::format("version:{},store:{}", buildSettings().version, store)});
        postVideoSignals();
        serveInterstitials();
        serveVideos();
        return true;
    }

    void requestInterstitial(const AdLocation&) override {
        // Reports whether an ad is ready at that moment. The empty location matches the single one
        // that start serves.
        timers_.startTimer(
            0ms, [this] { interstitials().onLoaded(plugin().hasInterstitialReady({}), {}); });
    }

    void requestVideo() override {
        // Reports success without asking the plug-in, unlike the interstitials above.
        timers_.startTimer(0ms, [this] { video().onLoaded(true); });
    }

    TimerControls timers_;
};

}  // namespace qv
