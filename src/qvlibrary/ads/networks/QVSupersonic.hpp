#pragma once

#include "engine/native/EventAdPlugins.hpp"
#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// Interstitials and rewarded videos, on a device with an advertising id. A video stays on offer,
/// shown or not, until the plug-in says that it has none.
class QVSupersonic : public PluginNetwork {
public:
    QVSupersonic() : PluginNetwork(requireAdPlugin<QVNAdPlugin>(kSupersonicPlugin)) {}

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override;
    void prepareIncentivizedInterstitial(AdAnswer answer) override;
    void showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) override;

private:
    bool reportsClicks(AdType) const override { return false; }
    bool start(const Json& networkParams) override;
    void onVideoLoaded(bool loaded);

    TimerControls timers_;
};

}  // namespace qv
