/*
 * Checks the central analytics service and the modules it feeds. Hits are held until
 * `initCollectingHits` settles whether this device collects, a decision that rests on a saved draw
 * and a downloaded sampling rate. Events take another path, going to the registered modules or to
 * one chosen by name. The tests read the calls recorded for each plugin, the `AnalyticsLog` and
 * the files saved on disk. Much of this state outlives a run, so tests save a draw first,
 * relaunch, and step to let the download finish.
 */
#include "AnalyticsTest.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/AnalyticsTracker.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/backends/QVFacebookAppEvents.hpp"
#include "qvlibrary/analytics/backends/QVFirebaseAnalytics.hpp"
#include "qvlibrary/analytics/backends/QVGAWrapper.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "support/AnalyticsLog.hpp"

namespace qv {
namespace {

using support::AnalyticsLog;
using testing::StartsWith;

class QVAnalyticsTest : public AnalyticsTest {
protected:
    /// Starts a run whose sampling document has this text.
    void startWith(std::string_view document) {
        // The address must be set before the relaunch, the page served after it and collecting
        // started last, because that is when the document is requested. The call returns before
        // the answer has arrived; a test steps to receive it.
        analyticsConfig.url = "https://storage.trimtide.invalid/rates.json";
        relaunch();
        serve("storage/rates.json", document);
        analytics().initCollectingHits();
    }

    // Sends a real hit and looks for its trace. Earlier calls are thrown away first, since any of
    // them would pass for the hit, so a test cannot read them afterwards.
    static bool collects() {
        takeCallsOf("analytics");
        analytics().sendEventHit("Category", "Action");
        return !takeCallsOf("analytics").empty();
    }

    // Stores a decision together with the rate it was drawn at. The service holds on to the
    // decision as long as that rate stays the same.
    static void saveDraw(double rate, bool collecting) {
        require<QVSettings>().write("QVCurrentSprigSampleRate",
                                    {{"rate", rate}, {"collecting", collecting}});
    }

    // Reads the file and not the service, so a passing test also shows that the counter was saved.
    // A missing file makes `value()` throw.
    static Json counter(const char* key) {
        return field(require<QVTableToDisk>().read("QVPersistentDataLayer.json").value(), key);
    }

    // Empties the log, and throws when an event has no `screen_name`, so it suits moments when
    // nothing but screen changes was logged.
    static std::vector<std::string> screensOf(AnalyticsLog& log) {
        std::vector<std::string> names;
        for (const auto& event : log.takeEvents()) {
            names.push_back(event.parameters.at("screen_name"));
        }
        return names;
    }
};

TEST_F(QVAnalyticsTest, HitsWaitForTheDecisionButPurchasesDoNot) {
    // The screen name and the purchase go out at once, while the timing and social hits wait in
    // order.
    analytics().setScreenName("Home");
    analytics().sendTimingHit("Load", 1.5);
    analytics().sendSocialHit("Network", "Share", "Photo");
    analytics().sendPurchaseHit("pack", 0.99, "USD");
    EXPECT_THAT(takeCallsOf("analytics"), ElementsAre("newTracker", StartsWith("setScreenName"),
                                                      StartsWith("sendPurchaseHit")));

    // The decision sends the current screen again with a view hit, then the waiting hits. The
    // social hit travels as an event, with the network as its action and `Share` as its label;
    // `Photo` does not appear in it.
    analytics().initCollectingHits();
    EXPECT_THAT(
        takeCallsOf("analytics"),
        ElementsAre(
            R"(setScreenName {"name":"Home"})", "sendViewHit", StartsWith("sendTimingHit"),
            StartsWith("sendSocialHit"),
            R"(sendEventHit {"action":"Network","category":"QV-Social","label":"Share","value":null})"));
    // Collecting may be started once per run; a second start is an assertion failure.
    EXPECT_THROW(analytics().initCollectingHits(), AssertionError);
}

TEST_F(QVAnalyticsTest, ASavedRefusalDropsHitsExceptInADebugBuild) {
    // Saved before the service is first used, so that the refusal is already there when it starts.
    saveDraw(10, false);
    analytics().sendEventHit("Early", "Hit");
    analytics().initCollectingHits();
    EXPECT_THAT(takeCallsOf("analytics"), ElementsAre("newTracker"));
    EXPECT_FALSE(collects());

    config.debug = true;
    relaunch();
    analytics().initCollectingHits();
    analytics().sendEventHit("Game", "Win", std::nullopt, 3);
    // The two spaces before 3 surround the label, which is absent. A debug build prints the hit
    // and calls no plugin.
    EXPECT_THAT(console, Contains("QVAnalytics :: debug :: Sending event hit - Game Win  3"));
    EXPECT_THAT(takeCallsOf("analytics"), IsEmpty());
}

TEST_F(QVAnalyticsTest, TheDrawHoldsUntilTheRemoteRateChanges) {
    // The run begins by collecting, and the Android rate of 0 stops it once the document arrives.
    // The iOS rate of 100 has no say here.
    startWith(R"({"sprigSampleRate": {"android": 0, "iOS": 100}})");
    EXPECT_TRUE(collects());
    step(2);
    EXPECT_FALSE(collects());

    // A document without a rate stands for 100. That equals the rate of the saved draw, so the
    // refusal remains.
    saveDraw(100, false);
    startWith("{}");
    step(2);
    EXPECT_FALSE(collects());

    // Here the saved rate of 50 differs from 100. The old refusal serves until the download ends,
    // then a new draw is made, and at 100 it must succeed.
    saveDraw(50, false);
    startWith("{}");
    EXPECT_FALSE(collects());
    step(2);
    EXPECT_TRUE(collects());
}

TEST_F(QVAnalyticsTest, TheNativeRateFallsBackAndSurvivesABadDocument) {
    // The platform's own rate comes first, then `sampleRate`, then 100. Values below 0 or above
    // 100 count as absent, so -5 falls back to 30, while 100.5 with 1e308 ends at 100. A plain 0
    // is a valid rate. The order of the rows matters: the last two documents are unusable and must
    // keep the 30 saved by the row before them.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"nativeSampleRate": {"android": 20}, "sampleRate": 30})", "20"},
        {R"({"nativeSampleRate": "many"})", "100"},
        {R"({"nativeSampleRate": {"iOS": 20}, "sampleRate": 30})", "30"},
        {R"({"nativeSampleRate": -5, "sampleRate": 30})", "30"},
        {R"({"nativeSampleRate": {"android": 100.5}, "sampleRate": 1e308})", "100"},
        {R"({"nativeSampleRate": 0})", "0"},
        {R"({"nativeSampleRate": 30})", "30"},
        {"{broken", "30"},
        {"", "30"}};
    for (const auto& [document, rate] : cases) {
        startWith(document);
        step(2);
        // The last call counts, because a rate saved by an earlier row may be set before the
        // download arrives.
        EXPECT_EQ(takeCallsOf("analytics").back(),
                  fmt::format(R"(setSampleRate {{"rate":{}}})", rate))
            << document;
    }
    EXPECT_EQ(console.back(), "QVAnalytics :: Error ::  Download of analytics information failed");
}

TEST_F(QVAnalyticsTest, BothRatesOfADocumentAreSaved) {
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"nativeSampleRate": {"android": 20}, "sprigSampleRate": {"android": 50}})", 20, 50},
        {R"({"nativeSampleRate": 1e308, "sprigSampleRate": -5})", 100, 100}};
    for (const auto& [document, nativeRate, sprigRate] : cases) {
        startWith(document);
        // Placed between the request and its answer, so that the 30 has to be overwritten by the
        // document's rate. In the second row both rates are out of range and are saved as 100.
        saveDraw(30, true);
        step(2);
        const Json saved = require<QVTableToDisk>().read("QVSettingsFile.json").value();
        EXPECT_EQ(field(saved, "QVCurrentNativeSampleRate"), nativeRate) << document;
        EXPECT_EQ(field(field(saved, "QVCurrentSprigSampleRate"), "rate"), sprigRate) << document;
    }
}

TEST_F(QVAnalyticsTest, MissingIdsAndModulesAreOnlyPrinted) {
    store = flagsOf(Store::amazon);
    // Emptied because a tag configuration that lacks an id for the current store raises a fault of
    // its own, as the Windows Phone test shows.
    tagsConfig = {};
    analyticsConfig.flurry = {{Store::google, "key"}};
    relaunch();
    // Removed before the service is first used, so that it finds no tracker when it starts. The
    // dry run state is then unknown, not false.
    removePlugin(AnalyticsTracker::kName);
    analytics().initCollectingHits();
    EXPECT_FALSE(collects());
    EXPECT_EQ(analytics().isDryRunEnabled(), std::nullopt);
    EXPECT_THAT(console,
                ElementsAre("Engine Enterprise: QVNGoogleAnalytics missing.",
                            "QVAnalytics:: WARNING :: Missing GA id for store 'amazon'",
                            "QVAnalytics:: WARNING :: Missing flurry id for store 'amazon'"));
}

TEST_F(QVAnalyticsTest, LabelsAValueWithItsSegment) {
    auto& log = require<AnalyticsLog>();
    // The lower end of a segment belongs to it: 50 falls in `50~100`, not in `<50`. The top limit
    // itself goes to the open segment, so 1000 is labelled `>1000`.
    for (const double value : {30.0, 50.0, 120.5, 1000.0}) {
        analytics().sendSegmentedValueHit("C", "A", QVAnalytics::buildSegments(50, 1000), value);
    }
    EXPECT_THAT(log.takeHits(),
                ElementsAre("C|A|<50|30", "C|A|50~100|50", "C|A|100~150|120.5", "C|A|>1000|1000"));
    // A step of 0 could never reach the limit, and gives no segments.
    EXPECT_THAT(QVAnalytics::buildSegments(0, 10), IsEmpty());
}

TEST_F(QVAnalyticsTest, OnlyPoppingTheTopScreenGoesBack) {
    auto& log = require<AnalyticsLog>();
    for (const char* name : {"A", "B", "A", "C"})
        analytics().pushScreenName(name);
    // Discards the four screens of the setup, so that the next check sees the effect of the pops
    // alone.
    screensOf(log);
    // Removes the upper `A` of the stack A, B, A, C without showing a screen, because `C` stays on
    // top. The stack is now A, B, C.
    analytics().popScreenName("A");
    analytics().popScreenName("Z");
    EXPECT_THAT(screensOf(log), IsEmpty());
    EXPECT_THAT(console.back(), HasSubstr("could not find stacked screenName Z."));

    // Popping `C` shows `B` and popping `B` shows `A`. Popping the last `A` leaves nothing to
    // return to and logs nothing, yet `A` is still reported as the previous screen of the game
    // level.
    for (const char* name : {"C", "B", "A"})
        analytics().popScreenName(name);
    takeCallsOf("tagManager");
    analytics().setGameLevel(2, 7);
    EXPECT_THAT(screensOf(log), ElementsAre("B", "A", "GameLevel-Pack2-Level7"));
    EXPECT_THAT(takeCallsOf("tagManager"),
                Contains(R"(pushValue {"key":"previous_screen","value":"A"})"));
}

TEST_F(QVAnalyticsTest, CountsSessionsAndPurchases) {
    auto& log = require<AnalyticsLog>();
    // A pause of exactly 30 minutes still belongs to the same session; one millisecond more begins
    // the second.
    require<LaunchClock>().advance(30min);
    analytics().logEvent("a");
    EXPECT_EQ(counter("cumulative_sessions"), 1);
    require<LaunchClock>().advance(30min + 1ms);
    analytics().logEvent("b");
    EXPECT_EQ(counter("cumulative_sessions"), 2);

    analytics().logPurchase("pack", 1, "USD");
    EXPECT_THAT(log.purchases, ElementsAre("pack"));
    EXPECT_EQ(counter("cumulative_purchases"), 1);
}

TEST_F(QVAnalyticsTest, EventsReachTheChosenModuleAndLowerModulesReachTheFacade) {
    auto& log = require<AnalyticsLog>();
    require<QVFacebookAppEvents>();
    takeCallsOf("appEvents");
    // The chosen backend limits who gets the event: `gtm` reaches neither the Facebook module nor
    // the log.
    analytics().logEvent("nobody", nullptr, {.backend = "gtm"});
    analytics().logEvent("one", nullptr, {.backend = "facebook_appevents"});
    // Lower modules log through the hook without knowing the service. The event goes to every
    // module, and a null parameter is left out.
    require<AnalyticsHook>().logEvent("all", {{"won", true}, {"absent", nullptr}});
    require<AnalyticsHook>().sendEventHit({"QV-Audio", "Music", "Off"});

    EXPECT_THAT(takeCallsOf("appEvents"),
                ElementsAre(R"(track {"name":"one","parameters":{}})",
                            R"(track {"name":"all","parameters":{"won":true}})"));
    EXPECT_EQ(log.takeEvents().size(), 1U);
    EXPECT_THAT(log.takeHits(), ElementsAre("QV-Audio|Music|Off"));

    // Parameters have to be flat, so a nested list raises a fault.
    analytics().logEvent("deep", json(R"({"list": [1]})"), {.backend = "facebook_appevents"});
    EXPECT_THAT(takeFaults(),
                ElementsAre("parameters contents must be {number,string,boolean}, not table"));
}

TEST_F(QVAnalyticsTest, FirebaseGetsShortenedEventsOnlyWithItsFeature) {
    require<QVFirebaseAnalytics>();
    analytics().logEvent("event");
    EXPECT_THAT(takeCallsOf("firebaseAnalytics"), IsEmpty());

    // The feature list belongs to the build settings, so it takes a relaunch to be seen, and the
    // module must be requested again in the new run.
    build["usesFeatures"] = {"firebase"};
    relaunch();
    require<QVFirebaseAnalytics>();
    const std::string text = "0123456789abcdefghijABCDEFGHIJ9876543210";
    // Names and values that are too long lose characters from their middle. The event name goes
    // from 33 to 32 by dropping `g`, and the 40 characters of `current_name` go to 36 by dropping
    // `ijAB`. Parameter names are abbreviated first: the longest one shrinks from 28 to 25 and
    // then loses one `o` to reach 24. A product id loses its beginning instead, which keeps the
    // distinguishing end.
    analytics().logEvent(text.substr(0, 33), {{"qv_ad_session_location_order", 1},
                                              {"delta_coins", true},
                                              {"current_name", text},
                                              {"product_id", text}});
    const Json sent = require<Journal>().take().back().args;
    EXPECT_EQ(sent.at("name"), "0123456789abcdefhijABCDEFGHIJ987");
    EXPECT_EQ(sent.at("parameters"), (Json{{"qadsession_lcation_order", 1},
                                           {"d_coins", true},
                                           {"c_name", "0123456789abcdefghCDEFGHIJ9876543210"},
                                           {"product_id", text.substr(4)}}));
}

TEST_F(QVAnalyticsTest, TheWindowsPhoneTrackerKeepsADrawOfItsOwn) {
    store = flagsOf(Store::microsoft);
    analyticsConfig.propertyId = {{Store::microsoft, "id-10"}};
    relaunch();
    // The host answers the request for the anonymous id. It must be listening before the first use
    // of the service, since the id is part of the `init` call.
    const auto host =
        require<NamedEvents>().listen("WP8-getAnonId", [](const Json&) { return Json("anon"); });
    analytics().setScreenName("Home");
    EXPECT_THAT(takeCallsOf("webAnalytics"),
                ElementsAre(R"(init {"appName":"Test","appVersion":"1.2","clientId":"anon"})",
                            R"(enterScreen {"name":"Home"})"));
    EXPECT_THAT(takeFaults(), ElementsAre("Missing GTM id for store 'microsoft'."));

    // This tracker reads its draw from a file of its own, which therefore has to exist before the
    // tracker is created.
    require<Files>().write("CurrentSampleRate.json", Directory::documents,
                           R"({"rate": 100, "collecting": false})");
    QVGAWrapper tracker;
    // The same rate as in the file keeps the saved refusal, so the screen is dropped. The error
    // hit is sent all the same.
    tracker.setSampleRate(100);
    tracker.setScreenName("Dropped");
    tracker.sendErrorHit("kept");
    // Going to 0 and back changes the rate twice and forces new draws; the one at 100 must
    // succeed.
    tracker.setSampleRate(0);
    tracker.setSampleRate(100);
    tracker.setScreenName("Sent");
    EXPECT_THAT(takeCallsOf("webAnalytics"),
                ElementsAre(R"(exception {"description":"kept","fatal":true})",
                            R"(enterScreen {"name":"Sent"})"));
}

}  // namespace
}  // namespace qv
