/*
 * Follows a rewarded video from the offer to the player's answer, with networks that do nothing
 * until the test answers for them. A test delivers a video, offers it and then calls the network's
 * rewardAnswer as the end of the video. The checks read the log of network calls, the answers to
 * the offers, and the analytics hits and events. Delivery has to come before the end, since there
 * is no video to end otherwise.
 */
#include "AdsTest.hpp"
#include "qvlibrary/ads/QVAds.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Vungle serves nothing but videos and adx nothing but interstitials, so each log line belongs to
// one type.
class RewardedVideoTest : public ManualAdsTest {
protected:
    // The base sets up the managers before the configuration is served. The step lets them act on
    // it, and the hits of that start are thrown away so tests see only their own.
    void SetUp() override {
        ManualAdsTest::SetUp();
        serve(R"({"types": {"interstitials": {"Home": {}}}, "networks": [
            {"name": "vungle", "enabled": true, "type": ["incentivizedInterstitial"]},
            {"name": "adx", "enabled": true, "type": ["interstitial"]}]})");
        step();
        require<support::AnalyticsLog>().takeHits();
    }

    // Does what a network does on a load: it announces the video as available and answers the
    // pending request, both with the same object.
    void deliver() {
        const auto video = std::make_shared<AdObject>();
        network("vungle").to<IncentivizedCallbacks>().available(video);
        network("vungle").adAnswer(video);
    }

    void offer(const IncentivizedOfferParams& params = {}) {
        ads().showIncentivizedOffer([this](bool watched) { answers.push_back(watched); },
                                    kQVAdsIncentivizedInterstitialType, params);
    }

    // One entry for each offer that was answered; an offer still open leaves no entry.
    std::vector<bool> answers;
};

TEST_F(RewardedVideoTest, PaysOnceHoweverOftenTheEndIsReportedAndThenLoadsTheNext) {
    // Nothing is loaded yet, and this offer leaves no trace in the answers, not even a false.
    offer();
    deliver();
    offer({.reward = "coins"});
    // The only video is playing, so no further offer can be made.
    EXPECT_FALSE(ads().hasIncentivizedOfferAvailable());
    step(3);
    EXPECT_THAT(takeLog(), ElementsAre("vungle prepare video", "vungle play"));

    network("vungle").rewardAnswer(true);
    // The repeated end changes nothing: one answer, one hit and one completed event.
    network("vungle").rewardAnswer(true);
    step(2);
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_THAT(require<support::AnalyticsLog>().takeHits(),
                ElementsAre("QV-Ads|Accepted and Watched Ad|Reward : coins"));
    EXPECT_EQ(takeEvents("qv_ads_impression_completed").size(), 1U);
    // The next video is asked for after the end, not while the first one plays.
    EXPECT_THAT(takeLog(), ElementsAre("vungle prepare video"));
}

TEST_F(RewardedVideoTest, OnlyTheFirstAndTheLastVideoAreAnnounced) {
    const int& loaded = count(kQVAdsIncentivizedInterstitialLoaded);
    const int& unavailable = count(kQVAdsIncentivizedInterstitialUnavailable);
    deliver();
    deliver();
    offer();
    network("vungle").rewardAnswer(false);
    // Two videos were delivered and one is shown, so one is left. Only the second offer takes the
    // last and raises the count to 1.
    EXPECT_EQ(unavailable, 0);
    offer();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(unavailable, 1);
}

TEST_F(RewardedVideoTest, NoOtherAdComesOverOrAfterAVideo) {
    deliver();
    // No interstitial is loaded yet; this call makes adx prepare one, which is answered only while
    // the video plays.
    ads().showInterstitial("Home");
    step();
    offer();
    offer();
    EXPECT_THAT(answers, IsEmpty());
    EXPECT_FALSE(ads().showInterstitial("Home"));
    network("adx").adAnswer(std::make_shared<AdObject>());
    step(2);
    // One of the two offers is answered with false although no end was reported. The log has no
    // adx show, so the interstitial that arrived late stayed off the screen.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_THAT(takeLog(), ElementsAre("vungle prepare video", "adx prepare Home", "vungle play"));
}

TEST_F(RewardedVideoTest, ALongAbsenceStartsANewSessionOfVideos) {
    // Up to 1800 seconds away the session goes on, and one second more starts a new one. The order
    // numbers therefore run 1, 2, 1.
    for (const Seconds away : {0s, 1800s, 1801s}) {
        leaveFor(away);
        deliver();
        offer();
        network("vungle").rewardAnswer(true);
    }
    std::vector<Json> orders;
    for (const Json& event : takeEvents("qv_ads_impression")) {
        EXPECT_EQ(event["qv_ad_network"], "vungle");
        EXPECT_EQ(event["qv_ad_type"], "incentivizedInterstitial");
        orders.push_back(event["qv_ad_session_order"]);
    }
    EXPECT_THAT(orders, ElementsAre(1, 2, 1));
}

TEST_F(RewardedVideoTest, AVideoThatNeverEndsIsGivenUpAndItsLateEndSparesTheNext) {
    deliver();
    offer();
    // A copy, because the next show puts its own answer into rewardAnswer.
    const auto lateEnd = network("vungle").rewardAnswer;
    takeLog();
    // Just over a minute: by then the video counts as off the screen and the next one is
    // requested. The offer itself is still unanswered.
    wait(60100ms);
    EXPECT_FALSE(ads().hasIncentivizedOfferOnScreen());
    EXPECT_THAT(takeLog(), ElementsAre("vungle prepare video"));

    deliver();
    offer();
    lateEnd(true);
    // The late end pays the offer it belongs to and leaves the second video on the screen.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_TRUE(ads().hasIncentivizedOfferOnScreen());
}

}  // namespace
}  // namespace qv
