#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"

namespace qv {

/// Banners, interstitials and rewarded videos, each with one id for phones and one for tablets.
class QVMoPub : public PluginNetwork {
public:
    QVMoPub() : PluginNetwork(findAdPlugin("QVNMoPub")) {}

private:
    bool reportsClicks(AdType type) const override {
        return type != AdType::incentivizedInterstitial;
    }
    bool start(const Json& networkParams) override;
};

}  // namespace qv
