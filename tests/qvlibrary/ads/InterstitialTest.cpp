/*
 * Drives the loading and showing of interstitials through one manual network, "adx". start builds
 * a document from screens and settings, deliver answers the load in flight, and close reports that
 * the ad has gone. The ads act on these in later steps, so the helpers step before the log or the
 * next request is looked at. Counters, cut-offs and sessions are tested by letting time pass,
 * leaving the game or relaunching it.
 */
#include <fmt/format.h>

#include "AdsTest.hpp"
#include "qvlibrary/ads/QVAds.hpp"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class InterstitialTest : public ManualAdsTest {
protected:
    void start(std::string_view screens, std::string_view settings = "{}") {
        // Doubled braces are literal ones for fmt. The two single pairs take the settings first
        // and the screens second, the reverse of the parameter order.
        serve(fmt::format(R"({{"configs": {{"interstitial": {}}}, "types": {{"interstitials": {}}},
            "networks": [{{"name": "adx", "enabled": true, "type": ["interstitial"]}}]}})",
                          settings, screens));
        step();
    }

    /// Answers the load in flight, and lets the queue go on.
    void deliver(std::optional<std::string> screen = {}) {
        // This step lets a load that is due reach the network, so that its newest callback is
        // answered.
        step();
        // Without a screen the ad may go to any screen that allows this network; with one it is
        // tied to that screen.
        callIfSet(network("adx").adAnswer, std::make_shared<AdObject>(std::move(screen)));
        step(2);
    }

    void close() {
        network("adx").to<InterstitialCallbacks>().close();
        step(2);
    }
};

TEST_F(InterstitialTest, ScreensLoadOneAtATimeAndAnAdGoesOnlyWhereItMay) {
    // The lower initialLoadPriority loads first, so B comes before A. Late has none, and None
    // shuts adx out with priority 0.
    start(R"({"A": {"initialLoadPriority": 2}, "B": {"initialLoadPriority": 1}, "Late": {},
              "None": {"networks": [{"name": "adx", "interstitialBackfillPriority": 0}]}})");
    EXPECT_THAT(takeLog(), ElementsAre("adx prepare B"));
    deliver("B");
    EXPECT_THAT(takeLog(), ElementsAre("adx prepare A"));
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("B"));
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Late"));

    // Loaded for A but tied to no screen, this ad makes Late ready too.
    deliver();
    EXPECT_TRUE(ads().hasInterstitialReadyForScreen("Late"));
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("None"));
    EXPECT_FALSE(ads().hasInterstitialReadyForScreen("Unknown"));
}

TEST_F(InterstitialTest, ARequestIsShownWhenItsAdArrivesUnlessItHasBeenWithdrawn) {
    start(R"({"Home": {}})");
    // True means that the request is accepted, not that an ad is on screen: the load is still
    // running. Once withdrawn, the request leaves its ad in reserve, and the next one uses it
    // without another "prepare".
    EXPECT_TRUE(ads().showInterstitial("Home"));
    ads().ignorePendingInterstitial();
    deliver();
    EXPECT_THAT(takeLog(), ElementsAre("adx prepare Home"));

    const int& closings = count(kQVInterstitialClosedEvent);
    EXPECT_TRUE(ads().showInterstitial("Home"));
    EXPECT_FALSE(ads().showInterstitial("Home"));
    step(3);
    EXPECT_THAT(takeLog(), ElementsAre("adx display Home"));
    close();
    EXPECT_EQ(closings, 1);

    EXPECT_TRUE(ads().showInterstitial("Home"));
    deliver();
    EXPECT_THAT(takeLog(), ElementsAre("adx prepare Home", "adx display Home"));
}

TEST_F(InterstitialTest, TheFirstRequestsOfAnInstallationAreRefusedAcrossLaunches) {
    // Refused, as no document is there yet, but still counted. With showAfterCalls at 2, this is
    // the first call, the one after the relaunch is the second, and the third is accepted.
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_THAT(console, Contains(HasSubstr("Unknown screen")));
    relaunch();
    start(R"({"Home": {}})", R"({"showAfterCalls": 2})");
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_TRUE(ads().showInterstitial("Home"));
}

TEST_F(InterstitialTest, TheCutOffAndTheProbabilityHoldAdsBack) {
    start(
        R"({"Home": {}, "Eager": {"ignoreCutOff": true}, "Never": {"prob": 0, "ignoreCutOff": true}})",
        R"({"cutOffTimer": 60})");
    ads().showInterstitial("Home");
    deliver();
    close();
    // Puts a fresh ad in reserve, so the refusals below cannot come from the lack of one. Home is
    // held by the cut-off, while Never ignores it and is held by its probability of 0.
    deliver();
    EXPECT_FALSE(ads().showInterstitial("Home"));
    EXPECT_FALSE(ads().showInterstitial("Never"));
    EXPECT_TRUE(ads().showInterstitial("Eager"));
    wait(60s);
    EXPECT_TRUE(ads().showInterstitial("Home"));
}

TEST_F(InterstitialTest, AnAdThatNeverClosesBlocksOthersOnlyForAWhile) {
    start(R"({"Home": {}})");
    const int& closings = count(kQVInterstitialClosedEvent);
    ads().showInterstitial("Home");
    deliver();
    // The ad is never closed, but after 15 seconds it no longer blocks the next request.
    wait(15s);
    EXPECT_TRUE(ads().showInterstitial("Home"));
    deliver();
    leaveFor(30s);
    EXPECT_EQ(closings, 0);
    // An absence of 30 seconds leaves the open ad as it is; at 31 seconds it is taken as closed
    // and the signal is posted.
    leaveFor(31s);
    EXPECT_EQ(closings, 1);
}

TEST_F(InterstitialTest, AnAdTheNetworkHoldsIsShownAtOnceAndOneThatFailsToShowBlocksForAWhile) {
    start(R"({"Never": {"prob": 0}, "Home": {}})");
    ManualNetwork& adx = network("adx");
    // An ad the network already holds is displayed within the call, with no "prepare" and in spite
    // of the probability of 0.
    adx.prepared = std::make_shared<AdObject>();
    adx.displayFails = true;
    EXPECT_TRUE(ads().showInterstitial("Never"));
    EXPECT_THAT(takeLog(), ElementsAre("adx display Never"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("the ad could not be shown")));

    adx.displayFails = false;
    // The failed display ended as a recorded fault, yet it blocks other ads for 15 seconds like
    // one that was shown.
    EXPECT_FALSE(ads().showInterstitial("Home"));
    wait(15s);
    EXPECT_TRUE(ads().showInterstitial("Home"));
    EXPECT_THAT(takeLog(), ElementsAre("adx display Home"));
}

TEST_F(InterstitialTest, ALongAbsenceStartsANewSessionAndChecksTheCaches) {
    start(R"({"Home": {}})");
    // A session survives an absence of 1800 seconds and ends at 1801. The third impression
    // therefore restarts both session counts at 1, while the user's count goes on to 3.
    for (const Seconds away : {0s, 1800s, 1801s}) {
        leaveFor(away);
        ads().showInterstitial("Home");
        deliver();
        close();
    }
    std::vector<std::string> orders;
    for (const Json& event : takeEvents("qv_ads_impression")) {
        orders.push_back(
            toJsonText({event["qv_ad_session_order"], event["qv_ad_session_location_order"],
                        event["qv_ad_user_order"]}));
    }
    EXPECT_THAT(orders, ElementsAre("[1,1,1]", "[2,2,2]", "[1,1,3]"));

    // The request is withdrawn before its ad arrives, which leaves an unshown ad in the cache.
    ads().showInterstitial("Home");
    ads().ignorePendingInterstitial();
    deliver();
    takeLog();
    leaveFor(8h);
    step();
    EXPECT_THAT(takeLog(), IsEmpty());
    // Eight hours away changed nothing, but after nine the cache is checked. ManualNetwork answers
    // false to every check, so the ad is dropped and Home loads anew.
    leaveFor(9h);
    step();
    EXPECT_THAT(takeLog(), ElementsAre("adx prepare Home"));
}

}  // namespace
}  // namespace qv
