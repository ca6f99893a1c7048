/*
 * Gives the HTML interstitial a request address built from the configured ads host, and only then
 * shows it under the name Gallery.
 */
#include "engine/base/AppSettings.hpp"
#include "gallery/Page.hpp"
#include "qvlibrary/ads/html/QVInterstitialHTML.hpp"

namespace gallery {

void showHtmlInterstitial(Page& page) {
    auto& interstitial = require<QVInterstitialHTML>();
    interstitial.init({{"requestUrl", require<AppSettings>().text("hosts.ads") + "/full/"}}, {},
                      {});
    interstitial.showInterstitial("Gallery", {});
    page.settleTime = 300ms;
}

}  // namespace gallery
