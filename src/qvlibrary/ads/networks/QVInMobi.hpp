/*
 * Serves banners and interstitials under one appId. The banner's size name is chosen first and
 * turned into a size by sizeNamed, and both go into the banner request.
 */
#pragma once

#include "qvlibrary/ads/networks/BannerSizes.hpp"
#include "qvlibrary/ads/windowsphone/AdWrappers.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

/// Banners and interstitials. It refuses a banner size that it does not know.
class QVInMobi : public PluginNetwork {
public:
    QVInMobi() : PluginNetwork(findOrWrapAdPlugin<InMobiWrapper>("QVNInMobi")) {}

private:
    // Clicks on banners are not registered; those on interstitials are.
    bool reportsClicks(AdType type) const override { return type != AdType::banner; }

    static Size sizeNamed(const std::string& sizeName) {
        if (sizeName == kPhoneSizeName) return kPhoneBanner;
        if (sizeName == kSmallSizeName) return {468, 60};
        if (sizeName == "largeBanner") return kTabletBanner;
        fail(
            "QVAds :: Error :: QVInMobi received unknown bannerSize: {0} (tablet: {1}, "
            "info.tabletBannerSize: {0})",
            sizeName, platform().tablet);
    }

    bool start(const Json& networkParams) override {
        if (!isAvailable()) return false;
        const auto appId = asText(field(networkParams, "appId"));
        ensure(appId, "QVAds :: Error :: QVInMobi requires appId");

        const std::string sizeName =
            platform().tablet ? tabletBannerSize(networkParams) : kPhoneSizeName;
        // Comes before the plug-in's init, so an unknown name fails before anything has started.
        const Size size = sizeNamed(sizeName);
        plugin().init({.appId = appId});
        setAutorefresh(networkParams);
        serveBanners(size, {.sizeName = sizeName});
        serveInterstitials();
        return true;
    }
};

}  // namespace qv
