/*
 * Reads one set of ids for phones and one for tablets, then starts the services that the current
 * device's set allows. A configuration for tablets alone passes the check on a phone too, where it
 * starts no banners or interstitials.
 */
#include "qvlibrary/ads/networks/QVMoPub.hpp"

#include "qvlibrary/ads/networks/BannerSizes.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

struct UnitIds {
    // The device class is the key's prefix: "phone" reads "phoneBannerId", "phoneInterstitialId"
    // and "phoneIncentivizedInterstitialId".
    UnitIds(const Json& params, const std::string& deviceClass)
        : banner(asText(field(params, deviceClass + "BannerId"))),
          interstitial(asText(field(params, deviceClass + "InterstitialId"))),
          rewarded(asText(field(params, deviceClass + "IncentivizedInterstitialId"))) {}

    std::optional<std::string> banner;
    std::optional<std::string> interstitial;
    std::optional<std::string> rewarded;
};

}  // namespace

bool QVMoPub::start(const Json& networkParams) {
    const UnitIds phone(networkParams, "phone");
    const UnitIds tablet(networkParams, "tablet");
    // Checked before availability, so incomplete parameters are noticed even where the plug-in is
    // missing. A rewarded id alone does not satisfy it.
    ensure(phone.banner || phone.interstitial || tablet.banner || tablet.interstitial,
           "QVAds :: Error :: QVMoPub requires at least one bannerId or one interstitialId");
    if (!isAvailable()) return false;

    const bool onPhone = !platform().tablet;
    const UnitIds& ids = onPhone ? phone : tablet;

    // Banners alone need no start of the plug-in, and videos cannot do without it.
    if (ids.interstitial) {
        plugin().init({.appId = configQV().appstoreID,
                       .interstitialId = ids.interstitial,
                       .rewardedId = ids.rewarded});
    }
    postVideoSignals();
    setAutorefresh(networkParams);
    if (ids.banner) {
        serveBanners(onPhone ? kPhoneBanner : kTabletBanner,
                     {.bannerId = ids.banner, .onPhone = onPhone});
    }
    if (ids.interstitial) {
        serveInterstitials();
        // Nested because a rewarded id reaches the plug-in through the init() above, which is
        // skipped without an interstitial id.
        if (ids.rewarded) serveVideos();
    }
    return true;
}

}  // namespace qv
