/*
 * Starts the plug-in with two required ids, then serves interstitials and a banner whose name
 * comes from the parameter for the device's class.
 */
#pragma once

#include "qvlibrary/ads/networks/BannerSizes.hpp"
#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {

/// Banners and interstitials. Phones choose their banner by name, as tablets do.
class QVStartApp : public PluginNetwork {
public:
    QVStartApp() : PluginNetwork(findAdPlugin("QVNStartApp")) {}

private:
    bool reportsClicks(AdType type) const override { return type != AdType::banner; }

    // Unlisted names, "smallPortrait" among them, fall back to the phone banner's size, on tablets
    // too. The plug-in still receives the name as it was given.
    static Size sizeNamed(const std::string& sizeName) {
        if (sizeName == "smallLandscape") return {480, 50};
        if (sizeName == "largePortrait") return {768, 90};
        if (sizeName == "largeLandscape") return {1024, 90};
        return kPhoneBanner;
    }

    bool start(const Json& networkParams) override {
        // Comes first, so the ids are not demanded where the plug-in is unavailable.
        if (!isAvailable()) return false;
        const AdPluginIds ids{.appId = asText(field(networkParams, "appId")),
                              .devId = asText(field(networkParams, "devId"))};
        ensure(ids.devId && ids.appId, "QVAds :: Error :: QVStartApp requires devId and appId");

        // A tablet ignores "phoneBannerSize"; without "tabletBannerSize" it gets "largePortrait",
        // which is 768 by 90.
        const std::string sizeName =
            platform().tablet
                ? asText(field(networkParams, "tabletBannerSize")).value_or("largePortrait")
                : asText(field(networkParams, "phoneBannerSize")).value_or("smallPortrait");
        plugin().init(ids);
        setAutorefresh(networkParams);
        serveBanners(sizeNamed(sizeName), {.sizeName = sizeName});
        serveInterstitials();
        return true;
    }
};

}  // namespace qv
