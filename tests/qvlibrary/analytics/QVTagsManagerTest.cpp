/*
 * Checks how the tag manager answers lookups, fetches, pushes and stored values, and how the
 * version check uses a remote minimum. A test typically plants remote values or a stored file,
 * calls tags(), and reads the outcome from returned values, recorded plugin calls and faults. The
 * take functions hand over what was recorded and empty it, so calling one also marks where the
 * next expectation begins. Tests that need a provider under their control build their own manager
 * around SlowProvider.
 */
#include "AnalyticsTest.hpp"
#include "engine/native/TagPlugins.hpp"
#include "qvlibrary/analytics/QVVersionChecker.hpp"
#include "qvlibrary/analytics/tags/QVGTM.hpp"
#include "qvlibrary/core/QVRequire.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "support/AnalyticsLog.hpp"

namespace qv {
namespace {

/// A provider whose fetch the test answers, unless it answers at once.
class SlowProvider : public QVGTM {
public:
    std::string_view name() const override { return "log"; }

    void fetch(FetchCallback callback) override {
        // Kept before it is called, so a test can still answer after the manager has stopped
        // waiting.
        answer = std::move(callback);
        if (answersAtOnce) answer(true);
    }

    bool answersAtOnce = false;
    FetchCallback answer;
};

class QVTagsManagerTest : public AnalyticsTest {
protected:
    FetchParams noting() {
        // Stores a reference to the results rather than a copy, so an answer that arrives after
        // the finish shows up in the stored entry too. The lambda captures the fixture, so it must
        // not run after the test has ended.
        return {.onFinish = [this](const auto& results) { finished.push_back(results); }};
    }

    std::vector<Ref<const FetchResults>> finished;
};

TEST_F(QVTagsManagerTest, ARemoteValueCountsOnlyWithTheRightTypeOrAKnownName) {
    setRemote("tagManager", R"({"kGoalDataFileName": "../Other", "kDietDataFileName": "",
        "MinimumVersionCode": "12", "VersionBlockerPopupDoesntClose": true, "kStatsConstants": "7"})");
    EXPECT_EQ(tags().getString("kGoalDataFileName"), "../Other");
    // The remote text has the right type, so getString hands it out, but it is not among the
    // allowed names and getOneOf gives GoalData1 instead.
    EXPECT_EQ(tags().getOneOf("kGoalDataFileName", {"GoalData1", "GoalData2"}), "GoalData1");
    EXPECT_EQ(tags().getString("kDietDataFileName"), "DietData1");
    // Text is not converted: the remote "12" is no number, so the default 0 holds. In the same way
    // the text "7" does not replace a table below.
    EXPECT_EQ(tags().getNumber("MinimumVersionCode"), 0);
    EXPECT_TRUE(tags().getBoolean("VersionBlockerPopupDoesntClose"));
    EXPECT_EQ(tags().getTable("kStatsConstants").getNumber("kMinigameStatsMultiplier"), 1);

    // A wrong type from remote falls back quietly, but asking for a type that the default itself
    // does not have is a caller's mistake and throws, as does a name without a default.
    EXPECT_THAT(
        [] { tags().getNumber("kDietDataFileName"); },
        ThrowsMessage<AssertionError>(StrEq("Default value for 'kDietDataFileName' with "
                                            "wrong type. Expected 'number', got 'string'")));
    EXPECT_THROW(tags().getTable("unknown"), AssertionError);
}

TEST_F(QVTagsManagerTest, ATableFallsBackFieldByField) {
    setRemote(
        "tagManager",
        R"({"kEnergyConstants": {"kMaxEnergy": 12, "kEnergyUpdateTime": "soon", "extra": "x"}})");
    const auto energy = tags().getTable("kEnergyConstants");
    EXPECT_EQ(energy.getInt("kMaxEnergy"), 12);
    EXPECT_EQ(energy.getInt("kIncentivizedOfferDailyLimit"), 3);
    EXPECT_EQ(energy.getString("extra"), "x");
    // Fetching the table and reading its good fields reports nothing, although kEnergyUpdateTime
    // is already wrong. The fault comes when that field is read, which then gives the default 600.
    EXPECT_THAT(takeFaults(), IsEmpty());
    EXPECT_EQ(energy.getNumber("kEnergyUpdateTime"), 600);
    EXPECT_THAT(takeFaults(),
                ElementsAre("QVTagsManager: GTM table 'kEnergyConstants' has value with wrong type "
                            "in key 'kEnergyUpdateTime'. Expected 'number' got 'string'"));

    // The two ways of listing differ in whose keys they follow. The proxy walks the keys of the
    // defaults, so "extra" is absent and the daily limit 3 is filled in. remotePairs walks the
    // remote keys, so "extra" is there and the limit is not. Both replace "soon" by 600.
    auto view = energy.proxy();
    EXPECT_EQ(generalTableCopy(view), json(R"({"kMaxEnergy": 12, "kEnergyUpdateTime": 600,
                                               "kIncentivizedOfferDailyLimit": 3})"));
    Json remote;
    tags().remotePairs("kEnergyConstants", [&](const TableKey& key, const Json& value) {
        remote[toText(key)] = value;
    });
    EXPECT_EQ(remote, json(R"({"kMaxEnergy": 12, "kEnergyUpdateTime": 600, "extra": "x"})"));
    // Drops the faults raised by the listings, so that the last expectation sees just its own.
    takeFaults();

    // A field absent from the remote table is silent by default, as the read of the daily limit
    // above showed. With this switch on it is reported as 'nil'.
    tags().setDisplayErrorMessages(true);
    tags().getTable("kEnergyConstants").getInt("kIncentivizedOfferDailyLimit");
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("got 'nil'")));
}

TEST_F(QVTagsManagerTest, FirebaseComesFirstOnceItIsApplied) {
    build["usesFeatures"] = {"firebase"};
    relaunch();
    require<AppSettings>() = AppSettings(json(R"({"standIns": {
        "remoteConfig": {"name": "", "experiment_2": "b"}, "tagManager": {"name": "gtm"}}})"));
    EXPECT_EQ(tags().getString("name"), "gtm");
    // Empties the record, so the single pushValue expected below must come from apply().
    takeCallsOf("tagManager");
    EXPECT_EQ(tags().apply().at("firebase"), ApplyResult{.hadData = true});
    EXPECT_EQ(tags().getString("name"), "");
    EXPECT_THAT(takeCallsOf("tagManager"), Contains(testing::StartsWith("pushValue")).Times(1));

    // With firebase in the build, a pushed value reaches it as a user property.
    tags().pushValue("level", 3);
    EXPECT_THAT(takeCallsOf("firebaseAnalytics"),
                ElementsAre(R"(setUserProperty {"key":"level","value":3})"));
}

TEST_F(QVTagsManagerTest, PersistentValuesArePushedAgainAtTheNextLaunch) {
    tags().incrementAndPushPersistentValue("count");
    // A persistent false leaves nothing behind: after the relaunch "count" alone is pushed. The
    // plain pushValue refuses a boolean outright.
    tags().pushPersistentValue("nothing", false);
    EXPECT_THROW(tags().pushValue("flag", true), AssertionError);
    relaunch();
    // The new launch first pushes the stored 1 again, then this call raises it to 2 and pushes
    // that.
    tags().incrementAndPushPersistentValue("count");
    EXPECT_THAT(takeCallsOf("tagManager"),
                ElementsAre("init", R"(pushValue {"key":"count","value":1})",
                            R"(pushValue {"key":"count","value":2})"));
}

TEST_F(QVTagsManagerTest, AStoredValueThatIsNoTextOrNumberDamagesTheDataLayerAndIsNotPushed) {
    struct Case {
        const char* stored;
        std::vector<std::string> pushed;
        bool damaged;
    };
    // Each case gives the stored text, the pushes expected from it, and whether the file counts as
    // damaged. One bad entry does not spoil its neighbours: with "qv_source" set to true, "count"
    // is still pushed as 2. A root that is no object yields no pushes at all.
    const Case cases[] = {
        {R"({"count": 2, "qv_source": "shop"})",
         {R"(pushValue {"key":"count","value":2})",
          R"(pushValue {"key":"qv_source","value":"shop"})"},
         false},
        {R"({"count": 2, "qv_source": true})", {R"(pushValue {"key":"count","value":2})"}, true},
        {R"({"count": 2, "qv_source": null})", {R"(pushValue {"key":"count","value":2})"}, true},
        {R"({"count": 2, "qv_source": {"name": "shop"}})",
         {R"(pushValue {"key":"count","value":2})"},
         true},
        {R"([{"count": 2}])", {}, true},
        {R"("count")", {}, true},
    };
    for (const Case& each : cases) {
        relaunch();
        // Must be written before the first tags() of this launch, because that call reads the
        // layer and pushes it.
        require<QVTableToDisk>().write(*parseJson(each.stored), "QVPersistentDataLayer.json");
        takeCallsOf("tagManager");
        tags();
        auto calls = takeCallsOf("tagManager");
        // Leaves the pushes alone to be compared; their order is not part of the check.
        std::erase(calls, "init");
        EXPECT_THAT(calls, testing::UnorderedElementsAreArray(each.pushed)) << each.stored;
        // A damaged file is kept aside with its content unchanged, and a good one leaves nothing
        // there.
        EXPECT_EQ(takeKeptAside("QVPersistentDataLayer.json"),
                  each.damaged ? parseJson(each.stored) : std::nullopt)
            << each.stored;
        EXPECT_EQ(takeFaults(),
                  faultsOfReading("QVTagsManager", "QVPersistentDataLayer.json", each.damaged))
            << each.stored;
    }
}

TEST_F(QVTagsManagerTest, WithoutPluginsTheDefaultsHoldAndAFetchEndsInTheNextStep) {
    removePlugin(TagsManagerPlugin::kName);
    EXPECT_EQ(tags().getTable("kEnergyValueForProduct").getInt("kProductEnergyPack4"), 150);
    tags().fetch(noting());
    // Even with nothing to wait for, onFinish does not run inside fetch(), so a caller can finish
    // its own work first.
    EXPECT_THAT(finished, IsEmpty());
    step();
    ASSERT_EQ(finished.size(), 1U);
    EXPECT_FALSE(finished[0]->at("omniata").success);
    EXPECT_TRUE(finished[0]->at("gtm").success);
    // Goes past the five-second time-out to show that it does not finish the fetch a second time.
    wait(6s);
    EXPECT_EQ(finished.size(), 1U);
}

TEST_F(QVTagsManagerTest, AFetchEndsOnceAtTheTimeOut) {
    // Declared before the manager, which is given its address, so that it is destroyed after it.
    SlowProvider provider;
    QVTagsManager manager({&provider});
    manager.fetch(noting());
    wait(5s);
    ASSERT_EQ(finished.size(), 1U);
    const auto& late = finished[0]->at("log");
    EXPECT_TRUE(late.timedOut);
    EXPECT_NEAR(late.downloadTime->count(), 5000, 20);
    // The late answer changes the entry in the results already handed out, but onFinish is not
    // called again: the count is still 1 below.
    provider.answer(true);
    EXPECT_TRUE(late.success);

    // An answer given from within fetch() does not end the fetch early. At 4.9 s there is still
    // one result; by 5.1 s the second has come, and it is not marked as timed out.
    provider.answersAtOnce = true;
    manager.fetch(noting());
    wait(4900ms);
    EXPECT_EQ(finished.size(), 1U);
    wait(200ms);
    ASSERT_EQ(finished.size(), 2U);
    EXPECT_FALSE(finished[1]->at("log").timedOut);
}

TEST_F(QVTagsManagerTest, TellsTheProvidersOwnModuleHowFreshItsValuesAre) {
    auto& log = require<support::AnalyticsLog>();
    SlowProvider provider;
    const QVTagsManager manager({&provider});
    // Fetch success, apply results and the expected status. Without an apply result the status is
    // "default" even after a good fetch. The two fresh cases differ in the second field alone,
    // which separates "unchanged" from "new".
    const std::tuple<bool, ApplyResults, const char*> cases[] = {
        {true, {}, "default"},
        {false, {{"log", {}}}, "old"},
        {true, {{"log", {true, false, true}}}, "fresh unchanged"},
        {true, {{"log", {true, true, true}}}, "fresh new"},
        {false, {{"log", {false, {}, true}}}, "old from cache"}};
    for (const auto& [success, applied, status] : cases) {
        manager.logFetchApplyAnalytics({{"log", {success, 250ms}}}, applied);
        // The download time is sent in seconds, so 250 ms becomes 0.25.
        EXPECT_EQ(log.takeEvents().at(0).parameters,
                  (Json{{"qv_remote_config_fetch", success},
                        {"qv_remote_config_status", status},
                        {"qv_remote_config_download_time", 0.25}}));
    }
}

TEST_F(QVTagsManagerTest, OnlyAHigherMinimumBlocksTheBuild) {
    tagsConfig.fileList = {};
    relaunch();
    std::vector<bool> closable;
    // Puts a recorder in place of the blocking screen, so each popup leaves its canClose value in
    // the list.
    require<QVRequire>().defineValue<BlockedVersionScreen>(
        configQV().libPath + kBlockedVersionPath,
        [&](const BlockedVersionParams& params) { closable.push_back(params.canClose); });
    EXPECT_TRUE(QVVersionChecker::validateAppVersion());
    QVVersionChecker::showBlockedVersionPopup();

    // A minimum of 9 passes and 10 blocks, so a minimum equal to the build's own number must still
    // pass.
    setRemote("tagManager", R"({"MinimumVersionCode": 9})");
    EXPECT_TRUE(QVVersionChecker::validateAppVersion());
    setRemote("tagManager",
              R"({"MinimumVersionCode": 10, "VersionBlockerPopupDoesntClose": true})");
    EXPECT_FALSE(QVVersionChecker::validateAppVersion());
    QVVersionChecker::showBlockedVersionPopup();
    // The remote flag is inverted on its way to the screen: "DoesntClose" set to true arrives as
    // canClose false.
    EXPECT_THAT(closable, ElementsAre(true, false));
}

}  // namespace
}  // namespace qv
