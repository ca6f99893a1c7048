/*
 * Serves banners, interstitials or both, depending on which ids the parameters give. Each object
 * asks a factory for a new plug-in instance and finds that instance by the name it returns. start
 * checks the ids, picks the banner size and then switches on what has an id.
 */
#pragma once

#include "qvlibrary/ads/networks/BannerSizes.hpp"
#include "qvlibrary/ads/windowsphone/AdWrappers.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

/// Banners and interstitials. Each of its network names has a plug-in and ids of its own.
class QVAdX : public PluginNetwork {
public:
    QVAdX() : PluginNetwork(newPlugin()) {}

private:
    static constexpr Size kSmallBanner{480, 60};

    static Ref<QVNAdPlugin> newPlugin() {
        const auto factory =
            findOrWrapAdPlugin<AdxFactoryWrapper, QVNAdPluginFactory>(QVNAdPluginFactory::kAdXName);
        // Without a factory the plug-in is null, and start gives false.
        return factory ? findAdPlugin(factory->newInstance()) : nullptr;
    }

    bool start(const Json& networkParams) override {
        const AdPluginIds ids{.bannerId = asText(field(networkParams, "bannerId")),
                              .interstitialId = asText(field(networkParams, "interstitialId"))};
        // Comes before the test for the plug-in, so missing ids are noticed on builds without it
        // too.
        ensure(ids.bannerId || ids.interstitialId,
               "QVAds :: Error :: QVAdX requires at least a bannerId or an interstitialId");
        if (!isAvailable()) return false;

        const std::string tabletName = tabletBannerSize(networkParams);
        // On a tablet, no setting means "smallBanner" and 480x60; any other name means 728x90 and
        // is passed on unchanged.
        const Size tabletSize = tabletName == kSmallSizeName ? kSmallBanner : kTabletBanner;
        const bool tablet = platform().tablet;
        plugin().init(ids);
        setAutorefresh(networkParams);
        if (ids.bannerId) {
            serveBanners(tablet ? tabletSize : kPhoneBanner,
                         {.sizeName = tablet ? tabletName : kPhoneSizeName});
        }
        if (ids.interstitialId) serveInterstitials();
        return true;
    }
};

}  // namespace qv
