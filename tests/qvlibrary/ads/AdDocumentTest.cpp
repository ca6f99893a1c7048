/*
 * Serves ad documents as JSON text to the ads code and checks what comes of them on the screen, in
 * the console, in the reported faults and in the callbacks. The first tests use documents that are
 * broken, absent or name a network that cannot start. The later ones run with the debug flag set,
 * where dummy networks draw plain texts that can be read back. Downloads and countdowns take time,
 * so the waits between the steps are part of what is tested.
 */
#include "AdsTest.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "support/FakeNative.hpp"
#include "support/Looking.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using support::visibleTexts;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using AdDocumentTest = AdsTest;

TEST_F(AdDocumentTest, ABrokenOneLeavesEveryCallHarmless) {
    // Each document is paired with a line that the console must show. The last one has a real list
    // of networks, but no entry in it is usable, so the complaint comes only when an ad is asked
    // for at "Home" and names that place.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Download of ads information failed"},
        {"<html>", "invalid json"},
        {"[1]", "No networks configured"},
        {R"({"configs": 1, "networks": {"a": 1}, "types": []})", "No networks configured"},
        {R"({"configs": {"banner": {"cyclingPeriod": "x"}, "interstitial": [], "debug": true},
             "networks": [null, 3, {"name": 1}, {"name": "mopub", "type": "banner", "enabled": true},
                          {"name": "../x", "type": ["banner", 2], "enabled": true}],
             "types": {"interstitials": {"Home": {"networks": [1, {}, "x"], "prob": []}, "B": 2}}})",
         "No networks configured for Home"}};
    for (const auto& [document, line] : cases) {
        SCOPED_TRACE(document);
        relaunch();
        // Cleared after the relaunch, so that the expected line can only come from this document.
        console.clear();
        serve(document);
        ads().showBannerIfNoCredits();
        ads().showInterstitialIfNoCredits("Home");
        // Any answer fails the test, even false: an offer that cannot be made must stay silent
        // through the wait below.
        ads().showIncentivizedOffer([](bool) { ADD_FAILURE(); },
                                    kQVAdsIncentivizedInterstitialType);
        wait(3s);
        EXPECT_THAT(console, Contains(HasSubstr(line)));
        EXPECT_THAT(visibleTexts(), IsEmpty());
    }
}

TEST_F(AdDocumentTest, AStoreWithoutOneIsReported) {
    ads().init();
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Missing ads url for store 'google'.")));
}

TEST_F(AdDocumentTest, ANetworkThatFailsToStartIsLeftOutAndTheNoAdsCreditLeavesOnlyVideos) {
    // The credit is there before the document arrives. Of the two types that applovin lists, the
    // interstitial must then stay uninitialized while the incentivized video is still on offer.
    require<QVCredits>().addCredits("noAds");
    serve(R"({"networks": [
        {"name": "mopub", "enabled": true, "type": ["banner", "incentivizedInterstitial"]},
        {"name": "applovin", "enabled": true, "type": ["interstitial", "incentivizedInterstitial"]}
    ]})");
    wait(200ms);
    // The document gives mopub no bannerId, so its start fails, and that must be the one fault:
    // applovin starts all the same.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("QVMoPub requires at least one bannerId")));
    EXPECT_THAT(console, Contains(HasSubstr("Network 'mopub': Couldn't load module")));
    EXPECT_FALSE(require<NetworkLoader>().isInitializedForType("applovin", AdType::interstitial));
    EXPECT_TRUE(ads().hasIncentivizedOfferAvailable());
}

class DebugNetworksTest : public AdsTest {
protected:
    // The flag is set before the base class sets up, so it already holds when that code runs.
    void SetUp() override {
        config.debug = true;
        AdsTest::SetUp();
        serve(
            R"({"configs": {"debug": true}, "types": {"interstitials": {"Home": {"networks": []}}},
                  "networks": [{"name": "mopub", "enabled": true, "type": ["banner", "interstitial"]}]})");
    }
};

TEST_F(DebugNetworksTest, TheBannerAndTheInterstitialTakeThePlaceOfEveryOtherNetwork) {
    ads().setBannerAnchorPoint(QVAds::bottomCenter);
    ads().setBannerPosition(160, 480);
    ads().showBanner();
    EXPECT_THAT(visibleTexts(), ElementsAre("Dummy Banner Ad"));
    // The banner hangs by its bottom centre at y 480, so grey at y 432, close to the left edge,
    // shows that it reaches 48 points up and almost to the side.
    EXPECT_THAT(support::Screenshot().at(2, 432), support::looksLike(Color::grey(0.5)));

    ads().showInterstitial("Home");
    wait(2600ms);
    EXPECT_THAT(visibleTexts(), ElementsAre("Dummy Interstitial Ad\nHome"));
    support::saveScreenshot("debug-interstitial");
    // A reference, so it follows the events that come after this line.
    const int& closings = count(kQVInterstitialClosedEvent);
    support::tapAt({298, 22});
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_EQ(closings, 1);
}

TEST_F(DebugNetworksTest, TheVideoPaysOnlyAfterItsCountdown) {
    std::vector<bool> answers;
    // At 3.1 seconds of a five second countdown 1.9 are left, shown as 2, and going back then
    // answers false. At 5.1 seconds it is over, and the same press answers true.
    for (const auto& [time, text] : {std::pair(3100ms, "2 seconds left for reward"),
                                     std::pair(5100ms, "Thanks for \"watching\".")}) {
        wait(2100ms);
        ads().showIncentivizedOffer([&](bool watched) { answers.push_back(watched); },
                                    kQVAdsIncentivizedInterstitialType);
        wait(time);
        EXPECT_THAT(visibleTexts(), Contains(text));
        support::saveScreenshot("debug-video");
        support::pressBack();
        step(2);
        EXPECT_THAT(visibleTexts(), Not(Contains(text)));
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(DebugNetworksTest, OneDownloadAnswersEveryWaitingRequestAndOnlyTheHeldVideoPlays) {
    auto& network = *require<NetworkLoader>().getInstance("dummyIncentivizedInterstitial-2");
    int announced = 0;
    network.init({{"downloadDelay", 500}},
                 IncentivizedCallbacks{.available = [&](const auto&) { ++announced; }});
    std::vector<Ref<AdObject>> answers;
    const auto keep = [&](const Ref<AdObject>& ad) { answers.push_back(ad); };
    network.prepareIncentivizedInterstitial(keep);
    network.prepareIncentivizedInterstitial(keep);
    wait(400ms);
    EXPECT_THAT(answers, IsEmpty());
    wait(200ms);
    // The download is done by now, so this request is answered within the call, with the same ad
    // as the two that waited.
    network.prepareIncentivizedInterstitial(keep);
    ASSERT_EQ(answers.size(), 3U);
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_EQ(answers[0], answers[2]);
    EXPECT_EQ(announced, 1);

    bool ended = false;
    // This ad is a new object, not the one that the network holds, so nothing may play and the
    // callback may not run, even after longer than a whole countdown.
    network.showIncentivizedInterstitial(std::make_shared<AdObject>(), [&](bool) { ended = true; });
    wait(6s);
    EXPECT_THAT(visibleTexts(), IsEmpty());
    EXPECT_FALSE(ended);
}

TEST_F(DebugNetworksTest, OnTheSimulatorATouchLeavesTheInterstitialOpen) {
    device.simulator = true;
    relaunch();
    serve(R"({"types": {"interstitials": {"Home": {}}},
              "networks": [{"name": "dummyInterstitial", "enabled": true, "type": ["interstitial"],
                            "weight": 1}]})");
    ads().showInterstitial("Home");
    wait(2600ms);
    // A touch in the middle, away from the corner that closed the interstitial above, must neither
    // close it nor open a page.
    support::tapAt({160, 300});
    EXPECT_THAT(visibleTexts(), ElementsAre("Dummy Interstitial Ad\nHome"));
    EXPECT_THAT(require<support::FakeNative>().device.openedUrls, IsEmpty());
}

}  // namespace
}  // namespace qv
