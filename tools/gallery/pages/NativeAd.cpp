/*
 * Loads a native ad from one network and shows its view, title, rating and description. The
 * network is added first, the screen's entry then refers to it by name, and a timer lets 200 ms
 * pass before the ad is asked for.
 */
#include "engine/display/Text.hpp"
#include "engine/time/Timers.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/native/NativeAdView.hpp"
#include "qvlibrary/ads/native/QVNativeAd.hpp"

namespace gallery {

void showNativeAd(Page& page) {
    const Json params = *parseJson(R"({"app_token": "gallery",
        "screens": {"Gallery": {"icon_size": {"width": 80, "height": 80}}}})");
    auto& manager = require<QVNativeAd>();
    manager.addNetwork({.name = "pubnative", .enabled = true, .networkParams = params});
    manager.addScreensInfo({{"Gallery", {.networks = std::vector{ScreenNetwork{"pubnative"}}}}});

    page.keep(std::make_shared<Timer>(200ms, [&page] {
        const auto ad = ads().createNative("Gallery");
        // Without an ad, a caption says so and the rest is skipped.
        if (!ad) return page.caption("No ad was loaded", 160, 240);
        page.put(ad, 160, 190);
        page.caption(ad->info.title, 160, 250);
        // The rating is optional, and a missing one is shown as 0.
        page.caption(fmt::format("Rated {}", ad->info.rating.value_or(0)), 160, 270);
        page.put(make<Text>(Text::Params{.text = ad->info.description,
                                         .width = 240,
                                         .fontSize = 13,
                                         .align = TextAlign::center}),
                 160, 305);
    }));
    // Longer than the timer's 200 ms, so the ad is on the page before it counts as settled.
    page.settleTime = 300ms;
}

}  // namespace gallery
