/*
 * Follows native ads from the document to the view that a screen receives. Ads are loaded ahead
 * for each screen, createNative hands one out or returns empty, and an ad handed out is replaced
 * by a new load. NativeAdsTest runs the real "pubnative" network and reads its HTTP requests from
 * the journal. ManualNativeAdsTest puts in a network that keeps its callbacks, so the test decides
 * when a load ends and with what. Loading starts with serve, so whatever should affect it is set
 * up before.
 */
#include "AdsTest.hpp"
#include "engine/base/AppSettings.hpp"
#include "engine/base/Journal.hpp"
#include "qvlibrary/ads/AdDocument.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/ads/native/NativeAdView.hpp"
#include "qvlibrary/ads/native/QVNativeAd.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "support/FakeNative.hpp"

namespace qv {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Home is complete, but its "parameters" also name an icon_size, which must not win over the one
// worked out from width and height. Sizeless gives its width as text, which does not count as a
// size, and Empty names no network.
constexpr const char* kNativeDocument = R"({
    "networks": [{"name": "pubnative", "enabled": true, "type": ["native"], "networkParams": {
        "app_token": "secret",
        "screens": {"Home": {"icon_size": {"width": 40, "height": 30},
                             "parameters": {"ad_count": 3, "icon_size": "1x1"}},
                    "Sizeless": {"icon_size": {"width": "40", "height": 40}}}}}],
    "types": {"native": {"Home": {"networks": ["pubnative"]}, "Empty": {},
                         "Sizeless": {"networks": ["pubnative"]}}}})";

class NativeAdsTest : public AdsTest {
protected:
    static std::vector<std::string> takeRequests(std::string_view part) {
        std::vector<std::string> urls;
        // Taking empties the journal, including entries that do not match. An empty part matches
        // every HTTP request, which makes the call a way to clear what came before.
        for (const auto& entry : require<Journal>().take()) {
            const std::string url = asText(field(entry.args, "url")).value_or("");
            if (entry.service == "http" && url.find(part) != url.npos) urls.push_back(url);
        }
        return urls;
    }
};

TEST_F(NativeAdsTest, AnAdIsLoadedAheadShownOnceAndReplaced) {
    serve(kNativeDocument);
    // The load has only begun, so there is no ad yet. The wait lets it finish.
    EXPECT_FALSE(ads().createNative("Home"));
    wait(200ms);
    // Exactly one request: Home asks for an icon of 80x60, twice its 40x30, and the screens
    // without a usable setup ask for nothing. The app_token must not appear in the address.
    EXPECT_THAT(takeRequests("/api/partner/v2/promotions/native?"),
                ElementsAre(AllOf(HasSubstr("&ad_count=3&android_advertiser_id="),
                                  HasSubstr("&icon_size=80x60&banner_size=1200x627&os=android&"),
                                  Not(HasSubstr("no_user_id")), Not(HasSubstr("secret")))));

    const auto view = ads().createNativeIfNoCredits("Home");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->contentBounds().width(), 40);
    ASSERT_TRUE(view->image());
    EXPECT_EQ(view->image()->parent(), view.get());
    EXPECT_EQ(view->info.title, "Placeholder for an ad");
    EXPECT_EQ(view->info.rating, 4.5);
    EXPECT_EQ(takeRequests("?seen").size(), 1U);
    view->open();
    EXPECT_EQ(require<support::FakeNative>().device.openedUrls.size(), 1U);

    // The one ad is used up. Its replacement takes a single request and is ready after the wait.
    EXPECT_FALSE(ads().createNative("Home"));
    wait(200ms);
    EXPECT_EQ(takeRequests("promotions").size(), 1U);
    EXPECT_TRUE(ads().createNative("Home"));
}

TEST_F(NativeAdsTest, AScreenThatIsUnknownOrBadlySetUpGetsNoAd) {
    serve(kNativeDocument);
    wait(200ms);
    for (const char* screen : {"Sizeless", "Empty", "Other"}) {
        EXPECT_FALSE(ads().createNative(screen)) << screen;
    }
    // The count is exact: the single request for "Other" writes this warning twice.
    EXPECT_THAT(console,
                Contains("QVAds - QVNativeAd :: WARNING :: Unknown screen Other").Times(2));
    EXPECT_THAT(console, Contains(HasSubstr("No networks configured for Empty")).Times(2));
}

TEST_F(NativeAdsTest, AnAnswerThatHoldsNoAdIsAFailureAndTheNextRequestTriesAgain) {
    // Points the network at an address that answers without an ad. The closing "?" turns what the
    // network appends into a query.
    require<AppSettings>() =
        AppSettings(*parseJson(R"({"hosts": {"nativeAds": "https://games.trimtide.invalid/?"}})"));
    serve(kNativeDocument);
    wait(200ms);
    // Drops the requests made so far, so that the count below holds just the retry set off by
    // createNative.
    takeRequests("");
    EXPECT_FALSE(ads().createNative("Home"));
    wait(200ms);
    EXPECT_EQ(takeRequests("promotions").size(), 1U);
}

/// A network of native ads whose answers the test gives, and whose start reports failure.
struct ManualNativeNetwork : AdNetworkModule {
    struct Placeholder : NativeAdView {
        NativeAdInfo getInfo() const override { return {.title = "Placeholder"}; }
        void open() const override {}
    };

    bool init(const Json&, const TypeCallbacks&) override { return false; }

    // asked[i] and answers[i] belong together. Calling an answer does not remove it, so a test can
    // answer the same load twice.
    void prepareNative(const std::string& screen, AdAnswer answer) override {
        asked.push_back(screen);
        answers.push_back(std::move(answer));
    }

    // The view is the same for every ad, so it proves that an ad was available but not which one.
    Ref<NativeAdView> createNative(const Ref<AdObject>&, const std::string&, const Json&) override {
        return make<Placeholder>();
    }

    std::vector<std::string> asked;
    std::vector<AdAnswer> answers;
};

class ManualNativeAdsTest : public AdsTest {
protected:
    void onLaunch() override {
        AdsTest::onLaunch();
        Runtime::current().provide<NetworkLoader>([] {
            NetworkLoader::define("pubnative",
                                  [](auto&) { return std::make_shared<ManualNativeNetwork>(); });
        });
    }

    static ManualNativeNetwork& network() {
        // The cast to a reference throws if the loader returns another kind of network, so a wrong
        // setup fails at once.
        return dynamic_cast<ManualNativeNetwork&>(
            *require<NetworkLoader>().getInstance("pubnative"));
    }
};

TEST_F(ManualNativeAdsTest, AnAdForNoScreenServesEveryScreenOfItsNetworkUntilOneShowsIt) {
    // Home names its network as plain text and gets the backfill priority 1. Shop uses an object
    // to set its own, 5.
    serve(R"({"networks": [{"name": "pubnative", "enabled": true, "type": ["native"]}],
              "types": {"native": {
                  "Home": {"networks": ["pubnative"]},
                  "Shop": {"networks": [{"name": "pubnative", "nativeBackfillPriority": 5}]}}}})");
    step(2);
    // Both screens are asked for before either is answered, whereas interstitials load one screen
    // at a time.
    ASSERT_THAT(network().asked, ElementsAre("Home", "Shop")) << "its failed start is no matter";
    EXPECT_EQ(network().getConfiguration(AdType::native, "Home").backfillPriority, 1);
    EXPECT_EQ(network().getConfiguration(AdType::native, "Shop").backfillPriority, 5);

    // Home's load brings an ad tied to Shop, which Home may not show.
    network().answers[0](std::make_shared<AdObject>("Shop"));
    EXPECT_FALSE(ads().createNative("Home"));
    step(2);
    EXPECT_EQ(network().asked.size(), 2U) << "Home is still loading";

    // The same load is answered again, now with an ad tied to no screen. Shop takes it although it
    // was loaded for Home, and nothing is left for Home.
    network().answers[0](std::make_shared<AdObject>());
    const auto view = ads().createNative("Shop");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->info.title, "Placeholder");
    EXPECT_FALSE(ads().createNative("Home"));
    step(2);
    // Home alone is asked for again, as Shop's first load has never been answered.
    EXPECT_THAT(network().asked, ElementsAre("Home", "Shop", "Home"));
}

TEST_F(ManualNativeAdsTest, ASecondListOfScreensKeepsTheReadyAdsAndTheRunningLoad) {
    const std::string document = R"({
        "configs": {"native": {"anything": 1}},
        "networks": [{"name": "pubnative", "enabled": true, "type": ["native"]}],
        "types": {"native": {"Home": {"networks": ["pubnative"]}}}})";
    serve(document);
    step(2);
    network().answers.at(0)(std::make_shared<AdObject>());

    const ScreenEntries screens = readAdsInfo(*parseJson(document)).nativeScreens.value();
    // Adding the same screens again must keep the ad that is ready and start one further load.
    require<QVNativeAd>().addScreensInfo(screens);
    step(2);
    ASSERT_EQ(network().asked.size(), 2U) << "the screen loads one more";
    require<QVNativeAd>().addScreensInfo(screens);
    step(2);
    EXPECT_EQ(network().asked.size(), 2U) << "while it loads, it starts no other load";

    // The second load is still unanswered, so this view can come only from the ad delivered before
    // the screens were added again.
    const auto view = ads().createNative("Home");
    ASSERT_TRUE(view);
    EXPECT_EQ(view->info.title, "Placeholder");
}

TEST_F(NativeAdsTest, NothingIsLoadedForAPlayerWhoHasBoughtTheAdsAway) {
    // Given before serve, because Home's request would otherwise go out during the wait. The name
    // matches the noAdsCredit set in AdsTest::onLaunch.
    require<QVCredits>().addCredits("noAds", 1);
    serve(kNativeDocument);
    wait(200ms);
    EXPECT_THAT(takeRequests("promotions"), IsEmpty());
    EXPECT_FALSE(ads().createNativeIfNoCredits("Home"));
}

}  // namespace
}  // namespace qv
