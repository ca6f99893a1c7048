/*
 * Checks the order in which networks are asked for an ad and how AdObjectLoader walks through that
 * order. The loader asks one network, moves on when it fails or takes too long, and reports
 * success or failure through a callback. The test plays the networks by calling adAnswer, with
 * null for a failure, and moves time on by hand. The last test checks which names the loader's
 * registry accepts.
 */
#include "AdsTest.hpp"
#include "qvlibrary/ads/loading/AdObjectLoader.hpp"
#include "qvlibrary/ads/loading/NetworkOrdering.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr AdType kType = AdType::interstitial;

class WaterfallTest : public ManualAdsTest {
protected:
    // The loader goes first, because it was given pointers to networks that the base fixture looks
    // after.
    void TearDown() override {
        loader.reset();
        ManualAdsTest::TearDown();
    }

    // Returns a plain pointer to the registered network, which stays with the registry.
    static ManualNetwork* configured(const std::string& name, NetworkConfiguration configuration) {
        network(name).addConfiguration(kType, configuration);
        return &network(name);
    }

    // Starts a new run for Home and drops an earlier loader. A network gets 5 seconds before the
    // next one joins, and the limit for preparing is 15 seconds. The final step lets the first
    // request go out.
    void run(const NetworkList& networks) {
        loader.emplace(
            AdObjectLoader::Params{.screen = "Home",
                                   .timeToTryNext = 5000ms,
                                   .prepareTimeLimit = 15000ms,
                                   .prepareAdObject = [](AdNetworkModule& asked, AdAnswer answer) {
                                       asked.prepareInterstitial("Home", answer);
                                   }});
        loader->prepareNetworks(networks, [this](bool success) { reports.push_back(success); });
        step();
    }

    std::optional<AdObjectLoader> loader;
    // Holds each report of the run in order; one run may report more than once.
    std::vector<bool> reports;
};

TEST_F(WaterfallTest, OneNetworkIsDrawnAndTheBackfillsFollowByPriority) {
    auto* a = configured("adx-1", {.weight = 0, .backfillPriority = 1});
    auto* b = configured("adx-2", {.weight = 10, .backfillPriority = 5});
    auto* c = configured("adx-3", {.weight = 0, .backfillPriority = 0});
    b->addExtraConfiguration(kType, "Quiet", {.weight = 0});

    // Only b has a weight here, so the draw must pick it. Then a follows as backfill with priority
    // 1, while c has neither weight nor priority and is left out.
    EXPECT_THAT(NetworkOrdering(kType, "Home", {c, b, a}).getOrderedNetworkList(),
                ElementsAre(b, a));
    // On Quiet b weighs 0 too, so nothing is drawn and the backfills go by rising priority: a with
    // 1, then b with 5.
    EXPECT_THAT(NetworkOrdering(kType, "Quiet", {c, b, a}).getOrderedNetworkList(),
                ElementsAre(a, b));
    // A network must be in both lists: b is missing from the allowed ones, and c was not among
    // those ordered.
    EXPECT_THAT(NetworkOrdering(kType, "Home", {a, b}).generateOrderedNetworkListWithOnly({a, c}),
                ElementsAre(a));
}

TEST_F(WaterfallTest, AFailureStartsTheNextNetworkAndOnlyTheLastOneIsReported) {
    run({&network("adx-1"), &network("adx-2")});
    network("adx-1").adAnswer(nullptr);
    // A second failure of the same network must not skip ahead; the log shows adx-2 asked just
    // once.
    network("adx-1").adAnswer(nullptr);
    step();
    EXPECT_THAT(takeLog(), ElementsAre("adx-1 prepare Home", "adx-2 prepare Home"));
    EXPECT_THAT(reports, IsEmpty());

    wait(1s);
    network("adx-2").adAnswer(nullptr);
    EXPECT_THAT(reports, ElementsAre(false));
    const auto events = takeEvents("qv_ads_cache_completed");
    ASSERT_EQ(events.size(), 2U);
    EXPECT_EQ(events[1]["qv_ad_network"], "adx-2");
    EXPECT_EQ(events[1]["qv_cache_completed"], 0);
    // The load time runs from the request to adx-2, not from the start of the run, so one second
    // passes.
    EXPECT_NEAR(events[1]["qv_cache_load_time"].get<double>(), 1, 0.05);
}

TEST_F(WaterfallTest, ASlowNetworkGetsCompanyAfterItsOwnTimeAndMayStillSucceed) {
    // Its own time of 1 second replaces the loader's 5, so adx-2 has been asked after 1.1 seconds.
    auto* slow = configured("adx-1", {.tryNextTime = 1000ms});
    run({slow, &network("adx-2")});
    wait(1100ms);
    network("adx-2").adAnswer(nullptr);
    const auto ad = std::make_shared<AdObject>();
    slow->adAnswer(ad);
    // The failure of the last network is reported while the slow one is still open, and its later
    // ad adds a success. Callers must cope with false followed by true.
    EXPECT_THAT(reports, ElementsAre(false, true));
    EXPECT_EQ(ad->network, slow);
}

TEST_F(WaterfallTest, AnAdForAnotherScreenOrAfterTheLimitIsNoSuccess) {
    run({&network("adx")});
    // An ad for Shop settles nothing for Home: neither a success nor a failure is reported.
    network("adx").adAnswer(std::make_shared<AdObject>("Shop"));
    wait(14900ms);
    EXPECT_THAT(reports, IsEmpty());
    // The total is now 15.1 seconds, past the limit of 15. The failure is reported, and the
    // fitting ad that comes next no longer counts.
    wait(200ms);
    network("adx").adAnswer(std::make_shared<AdObject>("Home"));
    EXPECT_THAT(reports, ElementsAre(false));
}

TEST_F(WaterfallTest, ANumberedNameIsANetworkOfItsOwnOnlyWhereTheRegistrySaysSo) {
    EXPECT_NE(&network("adx"), &network("adx-1"));
    ManualNetwork& shared = network("chartboost");
    // Chartboost has one module for all its numbers. Asking for chartboost-12 returns that module
    // and also changes the name it gives.
    EXPECT_EQ(&network("chartboost-12"), &shared);
    EXPECT_EQ(shared.name(), "chartboost-12");
    // A number must be a single run of digits after one hyphen, behind a known name.
    for (const char* name : {"", "-1", "adx-", "adx-1a", "adx1", "adx-1-2"}) {
        EXPECT_FALSE(NetworkLoader::networkExists(name)) << name;
    }
    // A network added to or removed from the registry for this type changes this count.
    EXPECT_EQ(NetworkLoader::availableNetworksOfType(kType).size(), 14U);
}

}  // namespace
}  // namespace qv
