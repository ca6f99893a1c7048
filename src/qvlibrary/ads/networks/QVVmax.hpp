#pragma once

#include "qvlibrary/ads/networks/BannerSizes.hpp"
#include "qvlibrary/ads/windowsphone/AdWrappers.hpp"

namespace qv {

/// Interstitials, and banners of one size on every device. It checks no parameters.
class QVVmax : public PluginNetwork {
public:
    QVVmax() : PluginNetwork(findOrWrapAdPlugin<VmaxWrapper>("QVNVmax")) {}

private:
    using PluginNetwork::isAvailable;  // The one member that does not tell.

    bool reportsClicks(AdType) const override { return false; }

    bool start(const Json& networkParams) override {
        if (!isAvailable()) return false;
        plugin().init({.bannerId = asText(field(networkParams, "bannerId")),
                       .interstitialId = asText(field(networkParams, "interstitialId"))});
        setAutorefresh(networkParams);
        serveBanners(kPhoneBanner);
        serveInterstitials();
        return true;
    }
};

}  // namespace qv
