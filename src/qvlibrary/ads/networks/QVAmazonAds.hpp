/*
 * Serves banners alone, and needs an appId once the plug-in is there. Because the request is in
 * content units, BannerSlot leaves its corner unconverted.
 */
#pragma once

#include "qvlibrary/ads/networks/BannerSizes.hpp"
#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {

/// Banners, which its plug-in places in content units.
class QVAmazonAds : public PluginNetwork {
public:
    QVAmazonAds() : PluginNetwork(findAdPlugin("QVNAmazonAds")) {}

private:
    static constexpr Size kSmallBanner{600, 90};

    bool reportsClicks(AdType) const override { return false; }

    bool start(const Json& networkParams) override {
        if (!isAvailable()) return false;
        const auto appId = asText(field(networkParams, "appId"));
        ensure(appId, "QVAds :: Error :: QVAmazonAds requires appId");

        const std::string tabletName = tabletBannerSize(networkParams);
        const Size tabletSize = tabletName == kSmallSizeName ? kSmallBanner : kTabletBanner;
        const bool onPhone = !platform().tablet;
        plugin().init({.appId = appId});
        setAutorefresh(networkParams);
        // The size name is the tablet's even on a phone, where onPhone tells the difference: with
        // no setting, a phone sends 320x50, onPhone true and "smallBanner".
        serveBanners(onPhone ? kPhoneBanner : tabletSize,
                     {.inContentUnits = true, .onPhone = onPhone, .sizeName = tabletName});
        return true;
    }
};

}  // namespace qv
