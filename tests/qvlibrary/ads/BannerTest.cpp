/*
 * Checks when a banner is shown, hidden, replaced or given up, with networks whose answers come
 * from the test. SetUp serves the document and makes the first request, so every test begins with
 * adx-1 asked and not yet answered. From there a test answers through the callback the network has
 * kept, lets time pass, and reads the calls from the log.
 */
#include "AdsTest.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/economy/QVCredits.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BannerTest : public ManualAdsTest {
protected:
    void SetUp() override {
        ManualAdsTest::SetUp();
        serve(R"({"networks": [
            {"name": "adx-1", "enabled": true, "type": ["banner"], "weight": 1,
             "bannerBackfillPriority": 1},
            {"name": "adx-2", "enabled": true, "type": ["banner"], "bannerBackfillPriority": 2},
            {"name": "adx-3", "enabled": true, "type": ["banner"]},
            {"name": "adx-4", "enabled": true, "type": ["banner"], "bannerBackfillPriority": 0}]})");
        ads().showBannerIfNoCredits();
        // A second request while the first is loading must not ask the network again, hence the
        // single "show" below.
        ads().showBannerIfNoCredits();
        EXPECT_THAT(takeLog(), ElementsAre("adx-1 show"));
    }

    void answer(const std::string& name, bool loaded) {
        callIfSet(network(name).bannerAnswer, loaded);
        step();
    }
};

TEST_F(BannerTest, IsReplacedEveryPeriodUntilItCoversTheGame) {
    answer("adx-1", true);
    wait(30s);
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 hide", "adx-1 show"));

    answer("adx-1", true);
    const int& blocks = count(kQVWillBlockUI);
    network("adx-1").to<BannerCallbacks>().blockUI();
    // One second past the 30-second period, so the empty log means that the rotation has stopped.
    wait(31s);
    EXPECT_EQ(blocks, 1);
    EXPECT_THAT(takeLog(), IsEmpty());
}

TEST_F(BannerTest, NetworksThatNeverAnswerAreTriedByPriorityAndThenLeftAlone) {
    // Four tries end within 80 seconds, each with a hide. The second turn of adx-1 comes after
    // adx-2, adx-3 without a priority comes last, and adx-4 with priority 0 gets none.
    wait(80s);
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 hide", "adx-2 show", "adx-2 hide", "adx-1 show",
                                       "adx-1 hide", "adx-3 show", "adx-3 hide"));
}

TEST_F(BannerTest, ALateFailureLeavesAnotherNetworksBannerAndItsRotationAlone) {
    answer("adx-1", false);
    answer("adx-2", true);
    takeLog();
    // The network still holds its old callback, so this repeats an answer to a load that is over.
    // It must neither hide adx-2 nor disturb the 30 seconds that began with its load.
    answer("adx-1", false);
    EXPECT_THAT(takeLog(), IsEmpty());
    wait(30s);
    EXPECT_THAT(takeLog(), ElementsAre("adx-2 hide", "adx-1 show"));
}

TEST_F(BannerTest, ARequestWaitsForTheEndOfACanceledLoad) {
    // Moving the banner cancels the running load, but the new "show" is held back until the old
    // load is answered, even if that answer is a success.
    ads().setBannerPosition(160, 480);
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 hide"));
    answer("adx-1", true);
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 show"));
}

TEST_F(BannerTest, AHideJustAfterAFailureStartsNoBackfill) {
    // Called without the step that answer() takes, so the hide falls between the failure and the
    // backfill it would start.
    network("adx-1").bannerAnswer(false);
    ads().hideBanner();
    step(2);
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 hide"));
}

TEST_F(BannerTest, GoesAtASuspendOrAnInterstitialRequestAndStaysAway) {
    answer("adx-1", true);
    leaveFor(1s);
    ads().showBanner();
    answer("adx-1", true);
    // The document has no interstitial screens, so the request is refused, yet it still takes the
    // banner away.
    EXPECT_FALSE(ads().showInterstitial("Home"));
    wait(31s);
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 hide", "adx-1 show", "adx-1 hide"));
}

TEST_F(BannerTest, DoesNotComeBackOnceTheAdsAreBoughtAway) {
    answer("adx-1", true);
    require<QVCredits>().addCredits("noAds");
    EXPECT_FALSE(ads().showInterstitialIfNoCredits("Home"));
    EXPECT_THAT(takeLog(), IsEmpty());
    // The credit leaves a banner on screen alone. Moving it hides it, and the credit then stops it
    // from being shown again.
    ads().setBannerPosition(160, 480);
    ads().showBannerIfNoCredits();
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 hide"));
}

}  // namespace
}  // namespace qv
