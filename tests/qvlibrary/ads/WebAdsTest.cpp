/*
 * Tests the ads that are web pages: the HTML interstitial, its Windows Phone counterpart and the
 * overlay that sells the removal of ads. Pages go through a fake native layer, whose web view can
 * be inspected and made to follow links, while touches are given at screen positions. Since
 * downloads and displays take effect in later steps, tests step before they look.
 */
#include "AdsTest.hpp"
#include "engine/base/Journal.hpp"
#include "qvlibrary/ads/QVAdsConfig.hpp"
#include "qvlibrary/ads/html/QVAdsOverlay.hpp"
#include "qvlibrary/ads/html/QVInterstitialHTML.hpp"
#include "qvlibrary/ads/windowsphone/WPHtmlInterstitial.hpp"
#include "qvlibrary/economy/QVProducts.hpp"
#include "qvlibrary/economy/ShopSignals.hpp"
#include "support/FakeNative.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

const std::string kPage = "https://adserver.trimtide.invalid/full/";

class WebAdsTest : public AdsTest {
protected:
    // The module is a shared object, so a second start changes the parameters of the same module
    // and does not make a new one.
    QVInterstitialHTML& startHtml(const Json& params) {
        auto& module = require<QVInterstitialHTML>();
        module.init(params, hear("click"), hear("close"));
        return module;
    }

    // Notes whether the page could be shown; the two steps give the request and the display their
    // time.
    void showHtml() {
        require<QVInterstitialHTML>().showInterstitial(
            "Home", [this](bool loaded) { heard.push_back(loaded ? "loaded" : "failed"); });
        step(2);
    }

    Action hear(const char* what) {
        return [this, what] { heard.push_back(what); };
    }

    static support::FakeNative& native() { return require<support::FakeNative>(); }

    std::vector<std::string> heard;
};

TEST_F(WebAdsTest, TheParametersAreFormEncodedIntoTheQueryOrTheBody) {
    const Json form = {{"a", "a b&c"}, {"b", "-_\n"}, {"c", 2}};
    // Shows each rule once: a space becomes +, & becomes %26, and even the hyphen and underscore
    // are escaped. A line feed is sent as %0D%0A, the number as plain text, and each pair ends
    // with &, the last one too.
    const std::string encoded = "a=a+b%26c&b=%2D%5F%0D%0A&c=2&";
    startHtml({{"requestUrl", kPage}, {"requestParams", form}}).cacheScreen("Home");
    EXPECT_EQ(require<Journal>().take().back().args["url"], kPage + "?" + encoded);
    startHtml({{"requestUrl", kPage}, {"requestParams", form}, {"requestType", "POST"}})
        .cacheScreen("Home");
    // With POST the address stays bare and the same text travels as the body.
    EXPECT_EQ(require<Journal>().take().back().args, (Json{{"url", kPage}, {"body", encoded}}));
}

TEST_F(WebAdsTest, ThePageEndsAtItsButtonOrAtALinkThatLeadsOut) {
    startHtml({{"requestUrl", kPage}});
    showHtml();
    ASSERT_TRUE(native().webViews.page());
    // The page leaves a margin of 22 on each side: 320 - 22 = 298 and 480 - 22 = 458.
    EXPECT_THAT(native().webViews.page()->params.frame, support::isBox({22, 22, 298, 458}));
    // The answer tells whether the web view may follow the link. Its own local page may load, so
    // the ad stays open.
    EXPECT_TRUE(native().webViews.send({"file:///interstitialHTML.html"}));
    support::tapAt({305, 12});
    EXPECT_FALSE(native().webViews.page());

    showHtml();
    EXPECT_FALSE(native().webViews.send({"https://shop.invalid/"}));
    // The same link is sent again before the page has closed. It must still open only once and
    // count as one click, with no "close".
    native().webViews.send({"https://shop.invalid/"});
    wait(100ms);
    EXPECT_FALSE(native().webViews.page());
    EXPECT_THAT(native().device.openedUrls, ElementsAre("https://shop.invalid/"));
    EXPECT_THAT(heard, ElementsAre("loaded", "close", "loaded", "click"));
}

TEST_F(WebAdsTest, ACachedPageIsShownWithoutARequestUntilCachingFails) {
    startHtml({{"requestUrl", kPage}}).cacheScreen("Home");
    step(2);
    // Drops the calls of the caching itself, so a GET found below could only come from showing.
    takeCalls();
    showHtml();
    // Showing does not use up the cached page.
    showHtml();
    EXPECT_THAT(takeCalls(), Not(Contains("http.GET")));
    // After this failed caching the earlier page is not offered either, hence the "failed" at the
    // end.
    startHtml({{"requestUrl", kPage + "missing"}}).cacheScreen("Home");
    step(2);
    showHtml();
    EXPECT_THAT(heard, ElementsAre("loaded", "loaded", "failed"));
}

TEST_F(WebAdsTest, TheWindowsPhoneHostShowsOneDownloadAgainAndClosesItEveryTime) {
    const auto network = WPHtmlInterstitial::getInstance("html");
    Ref<AdObject> ad;
    // The failing address goes first: the check at the top of the second pass proves that no ad
    // came from it.
    for (const std::string& url : {kPage + "missing", kPage}) {
        EXPECT_FALSE(ad);
        network->init({{"url", url}}, InterstitialCallbacks{.close = hear("close")});
        network->prepareInterstitial("Home", [&](const Ref<AdObject>& loaded) { ad = loaded; });
        step(2);
    }
    ASSERT_TRUE(ad);
    for (int display = 0; display < 2; ++display) {
        network->displayInterstitial(ad, "Home");
        // The view opens a local file, not the address the ad was loaded from.
        EXPECT_EQ(native().webViews.page()->url, "html.html");
        support::tapAt({305, 12});
    }
    EXPECT_THAT(heard, ElementsAre("close", "close"));
    // The download is not tied to a screen: the ad prepared for Home is also the one for End, even
    // after two displays.
    EXPECT_EQ(WPHtmlInterstitial::getInstance("html")->getPreparedInterstitial("End"), ad);
}

TEST_F(WebAdsTest, TheOverlayClosesAtItsButtonOrWithThePurchaseAndSellsOnlyOnce) {
    require<QVProductsConfig>();
    // The overlay finds its product by this name, so it must match the name given below.
    require<QVAdsConfig>().removeAdsProductName = "removeAds";
    const QVProduct& product = require<QVProducts>().addNewProduct(
        {.name = "removeAds", .productId = "remove", .purchaseCredits = {{"noAds", 1}}});
    defineAdsOverlay();
    auto& scenes = require<SceneManager>();
    scenes.showOverlay(QVAdsOverlay::path());
    EXPECT_THAT(native().webViews.page()->params.frame, support::isBox({0, 0, 320, 320}));
    // No purchase is under way yet, so this notice must not close the overlay. Only after the tap
    // on the buy button does the same notice end it.
    sharedBus().notify(kNotificationDidNotBuy, nullptr);
    support::tapAt({55, 462});
    EXPECT_TRUE(scenes.hasOverlay());
    sharedBus().notify(kNotificationDidNotBuy, nullptr);
    EXPECT_FALSE(scenes.hasOverlay());
    EXPECT_FALSE(native().webViews.page());

    require<QVProducts>().buyProduct(product, true);
    scenes.showOverlay(QVAdsOverlay::path());
    // The product is now owned, so there is nothing left to sell and no text is drawn; the close
    // button still works.
    EXPECT_THAT(support::visibleTexts(), IsEmpty());
    support::tapAt({302, 462});
    EXPECT_FALSE(scenes.hasOverlay());
    EXPECT_FALSE(native().webViews.page());
}

}  // namespace
}  // namespace qv
