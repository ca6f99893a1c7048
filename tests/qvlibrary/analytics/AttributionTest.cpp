/*
 * Checks that installs, purchases and app openings are credited to the right source. A test drives
 * a service through a plugin callback, a system event or a named event, then reads the recorded
 * plugin calls or the hits and events in `AnalyticsLog`. Several results depend on what an earlier
 * run saved, so the place of each `relaunch` is part of the test.
 */
#include "AnalyticsTest.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "qvlibrary/analytics/attribution/QVAppTracker.hpp"
#include "qvlibrary/analytics/attribution/QVFBInstall.hpp"
#include "qvlibrary/analytics/attribution/QVInstallReferrer.hpp"
#include "qvlibrary/analytics/attribution/QVNotificationAnalytics.hpp"
#include "qvlibrary/analytics/backends/QVFacebookAppEvents.hpp"
#include "support/AnalyticsLog.hpp"

namespace qv {
namespace {

using support::AnalyticsLog;
using AttributionTest = AnalyticsTest;

// Holds back the answer to the deferred link request, so that the test chooses when the link
// arrives. The other calls do nothing, which keeps purchases and events out of the picture.
struct LinkingPlugin : AppEventsPlugin {
    void init() override {}
    void logPurchase(const std::string&, double, const std::string&) override {}
    void track(const std::string&, const std::string&) override {}
    void fetchDeferredAppLink(std::function<void(const AppLink&)> callback) override {
        answer = std::move(callback);
    }

    // Empty until the link has been requested; calling it earlier would throw
    // `std::bad_function_call`.
    std::function<void(const AppLink&)> answer;
};

TEST_F(AttributionTest, ParsesAReferrer) {
    // The rows fix the parsing rules. A repeated key keeps its last value, a plus sign stays a
    // plus sign, and a field without a key is dropped. The value runs on after the first equals
    // sign, so `q=x=y` gives `x=y`. Escaped separators separate as well: `a%3Db%26c%3Dd` becomes
    // the two fields `a` and `c`.
    const std::pair<const char*, std::map<std::string, std::string>> cases[] = {
        {"", {}},
        {"a=b&a=w&", {{"a", "w"}}},
        {"a%20z=b%20c+d", {{"a z", "b c+d"}}},
        {"a=&b&&==&q=x=y", {{"a", ""}, {"b", ""}, {"q", "x=y"}}},
        {"a%3Db%26c%3Dd", {{"a", "b"}, {"c", "d"}}}};
    for (const auto& [query, fields] : cases) {
        EXPECT_EQ(QVInstallReferrer::parseQuery(query), fields) << query;
    }
}

TEST_F(AttributionTest, ADeferredLinkIsLoggedAndItsCampaignKept) {
    auto& log = require<AnalyticsLog>();
    const auto plugin = std::make_shared<LinkingPlugin>();
    // The plugin has to be in place before the services below start, because `answer` is filled
    // when they ask for the link.
    require<Plugins>().add(AppEventsPlugin::kName, plugin);
    require<QVInstallReferrer>().init();
    require<QVFacebookAppEvents>();
    // One link is treated in two ways. The logged event carries the source still escaped and
    // leaves out the campaign, which has no value. The tags of the next run get the decoded `the
    // news` and an empty campaign.
    plugin->answer({"utm_source=the%20news&utm_campaign"});
    EXPECT_EQ(log.takeEvents().at(0).parameters, (Json{{"utm_source", "the%20news"}}));

    relaunch();
    tags();
    EXPECT_THAT(takeCallsOf("tagManager"),
                ElementsAre("init", HasSubstr("cumulative_sessions"),
                            R"(pushValue {"key":"qv_campaign","value":""})",
                            R"(pushValue {"key":"qv_source","value":"the news"})"));
}

TEST_F(AttributionTest, TheTrackerGetsShortIdsAndNothingFromADebugBuild) {
    // 60 characters remain once the bundle id is cut off, and the tracker is expected to get the
    // last 45, which is the part made of `y`. The short id `iap.pack1` passes whole.
    const std::string longId = std::string(15, 'x') + std::string(45, 'y');
    EXPECT_TRUE(require<QVAppTracker>().logPurchase("com.example.test.iap.pack1", 1, "USD"));
    require<QVAppTracker>().logPurchase("com.example.test." + longId, 1, "USD");
    EXPECT_THAT(takeCallsOf("appTracker"),
                ElementsAre(R"(init {"appStoreId":"1234567890"})", HasSubstr(R"(:"iap.pack1")"),
                            HasSubstr(":\"" + longId.substr(15) + "\"")));

    // A debug build refuses the purchase and does not even initialise the tracker, hence the empty
    // list of calls.
    config.debug = true;
    relaunch();
    EXPECT_FALSE(require<QVAppTracker>().logPurchase("pack", 1, "USD"));
    EXPECT_THAT(takeCallsOf("appTracker"), IsEmpty());
}

TEST_F(AttributionTest, RegistersTheInstallWhenTheModuleIsThere) {
    QVFBInstall("42").registerInstall();
    // With the module gone, the second registration leaves one console line and no call, so 42 is
    // the sole id recorded.
    removePlugin(InstallRegistrationPlugin::kName);
    QVFBInstall("43").registerInstall();
    EXPECT_THAT(takeCallsOf("installRegistration"),
                ElementsAre(R"(registerInstall {"appId":"42"})"));
    EXPECT_THAT(console, ElementsAre("Engine Enterprise: QVNFacebook missing."));
}

TEST_F(AttributionTest, ANotificationTellsTheDaysSinceTheFirstClose) {
    require<QVNotificationAnalytics>().init();
    // The two pauses add up to 90,000 seconds, just above the 86,400 of a day. Counted from the
    // first close this gives `01`; counted from the second close, 40,000 seconds would not make a
    // day.
    relaunch(50'000s);
    require<QVNotificationAnalytics>().init();
    relaunch(40'000s);
    auto& log = require<AnalyticsLog>();
    require<QVNotificationAnalytics>().init();
    const auto tap = [](const char* event) {
        require<NamedEvents>().dispatch(kNotificationEvent, json(event));
    };

    require<Application>().send({SystemEvent::Type::open});
    tap(R"({"type": "local", "custom": {"pretty": "Energy"}})");
    wait(200ms);
    tap(R"({"type": "local"})");
    tap(R"({"type": "remote"})");
    // A registration is not an opening: four notifications are dispatched, but three hits are
    // expected.
    tap(R"({"type": "remoteRegistration"})");
    EXPECT_THAT(log.takeHits(),
                ElementsAre("QV-Notifications|Opened app via : Energy|Days Away: 01",
                            "QV-Notifications|Opened app via : Unknown",
                            "QV-Notifications|Opened app via : Push Notification"));
    const auto events = log.takeEvents();
    EXPECT_EQ(events.at(0).parameters.at("notification_type"), "Energy");
    // Index 2 is the remote notification, since the two local ones were logged before it.
    EXPECT_EQ(events.at(2).parameters.at("is_local"), 0);
}

TEST_F(AttributionTest, ALinkTellsWhichApplicationItCameFrom) {
    auto& log = require<AnalyticsLog>();
    require<QVNotificationAnalytics>().init();
    // The first address carries JSON whose opening brace is escaped, which is why three closing
    // braces follow two visible opening ones. A payload that does not parse and an address without
    // one both report `Unknown`, so a bad link still counts as an opening.
    for (const char* url : {R"(game://open/;%7B"contents":{"data":{"appName":"Other%20Game"}}})",
                            "game://open/;%7Bbroken", "game://"}) {
        require<Application>().send({SystemEvent::Type::open, url});
    }
    EXPECT_THAT(log.takeHits(), ElementsAre("QV-Cross Promotion|Opened app via : Other Game",
                                            "QV-Cross Promotion|Opened app via : Unknown",
                                            "QV-Cross Promotion|Opened app via : Unknown"));
}

}  // namespace
}  // namespace qv
