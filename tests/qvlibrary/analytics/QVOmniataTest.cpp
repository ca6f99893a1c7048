/*
 * Checks the engagement service: the events it forwards, the alias that identifies a device, and
 * the channel data it downloads. A fetched channel is saved first and becomes readable at the next
 * `apply`, which may happen in a later run. The applied values, the fetched ones and the alias
 * state are kept in separate files, so damage to one leaves the others usable. On a simulator
 * without the plugin, requests go through `DummyOmniata`, which lets tests serve the channel as a
 * page.
 */
#include "AnalyticsTest.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NativeInfoPlugin.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "qvlibrary/analytics/engagement/DummyOmniata.hpp"
#include "qvlibrary/analytics/engagement/QVOmniata.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVAsyncData.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace qv {
namespace {

using testing::StartsWith;

class QVOmniataTest : public AnalyticsTest {
protected:
    // Set in the constructor because some tests use the service without a relaunch, so the first
    // launch must already know the key.
    QVOmniataTest() {
        analyticsConfig.omniataApiKey = {.development = {{Store::google, "se&cret"}},
                                         .production = {{Store::google, "se&cret"}}};
        analyticsConfig.omniataOrganisation = "maker";
        analyticsConfig.omniataEventDomain = "trimtide.invalid";
        analyticsConfig.omniataChannelDomain = "trimtide.invalid";
        tagsConfig.omniataChannelId = {{Store::google, 4}};
    }

    static QVOmniata& omniata() { return require<QVOmniata>(); }

    /// Starts a run on the simulator's adapter, and gives whether the channel's answer was usable.
    std::optional<bool> launchAndFetch(std::string_view answer) {
        config.debug = config.omniataOnSimulator = device.simulator = true;
        relaunch();
        // Without the plugin the service turns to the simulator's adapter, whose request is
        // answered by the page served next.
        removePlugin(OmniataPlugin::kName);
        serve("maker/channel", answer);
        omniata().initGTM();
        // Stays empty when the callback has not run after the steps, which tells a missing answer
        // from a failed one.
        std::optional<bool> fetched;
        omniata().fetch([&](bool success) { fetched = success; });
        step(2);
        return fetched;
    }
};

TEST_F(QVOmniataTest, IsInertWithoutAKey) {
    // A key table without an entry for this store is reported as a fault. Further down the table
    // is absent altogether, which switches the service off silently.
    analyticsConfig.omniataApiKey->production.clear();
    relaunch();
    omniata().initGTM();
    EXPECT_THAT(
        takeFaults(),
        ElementsAre("Omniata: Missing ApiKey for environment 'production' in store 'google'."));

    analyticsConfig.omniataApiKey.reset();
    relaunch();
    omniata().initGTM();
    omniata().trackLoad();
    analytics().logEvent("event");
    std::optional<bool> fetched;
    omniata().fetch([&](bool success) { fetched = success; });
    // The refusal comes during the call itself; no step is needed.
    EXPECT_EQ(fetched, false);
    EXPECT_EQ(omniata().apply(), std::nullopt);
    EXPECT_THAT(takeCallsOf("omniata"), IsEmpty());
}

TEST_F(QVOmniataTest, SendsEventsRevenueTheUserAndThePushToken) {
    // Supplies the id that the purchase event carries as `qv_iap_id`.
    omniata().getLastIAPRequestId = [] { return "request"; };
    takeCallsOf("omniata");
    // Booleans are sent as numbers, `true` as 1 and `false` as 0.
    analytics().logEvent("won", {{"first", true}, {"fast", false}});
    analytics().logPurchase("pack", 2, "EUR");
    const QVAsyncData::DataSignal userInfo{"kFacebookService", "userInfo"};
    // A notification without user data sends nothing; the next one gives the single `om_user`
    // event, with the lower age limit as `age_min`.
    sharedBus().notify(userInfo, nullptr, "userInfo");
    sharedBus().notify(userInfo, json(R"({"id": "7", "age_range": {"min": 21}})"), "userInfo");
    require<NamedEvents>().dispatch(kNotificationEvent,
                                    {{"type", "remoteRegistration"}, {"token", "abc"}});
    EXPECT_THAT(takeCallsOf("omniata"),
                ElementsAre(R"(track {"name":"won","parameters":{"fast":0,"first":1}})",
                            HasSubstr(R"({"product_id":"pack","qv_iap_id":"request"},"price":2)"),
                            R"(track {"name":"om_user","parameters":{"age_min":21,"fb_id":"7"}})",
                            "enablePushNotifications"));
}

TEST_F(QVOmniataTest, SendsTheAliasOnceTheDeviceGivesItsIds) {
    device.simulator = true;
    relaunch();
    removePlugin(NativeInfoPlugin::kName);
    // With no device information there is no alias, just `init` and the load event. The caller's
    // bundle version is the one sent.
    omniata().trackLoad({{"om_bundle_version", "mine"}});
    EXPECT_THAT(takeCallsOf("omniata"),
                ElementsAre(StartsWith("init"), HasSubstr(R"("om_bundle_version":"mine")")));

    device.simulator = false;
    relaunch();
    omniata().trackLoad();
    EXPECT_THAT(takeCallsOf("omniata").back(), HasSubstr("om_google_aid"));
    // The alias was saved as sent in the run before, so this run must not repeat it.
    relaunch();
    omniata().trackLoad();
    EXPECT_THAT(takeCallsOf("omniata"), Not(Contains(HasSubstr("om_alias"))));
}

TEST_F(QVOmniataTest, AFetchedChannelTakesEffectAtTheNextApply) {
    EXPECT_EQ(launchAndFetch(
                  R"({"content": [{"a": 1, "b": {"x": 1}}, {"a": 2, "b": {"y": 2}, "c": 3}]})"),
              true);
    EXPECT_FALSE(omniata().hasLoadedData());
    EXPECT_EQ(omniata().apply(), (ApplyResult{.hadData = false, .hasDeltaness = true}));
    EXPECT_EQ(omniata().getCurrentChannelData(),
              json(R"({"a": 1, "b": {"x": 1, "y": 2}, "c": 3})"));
    // A number is not converted to text; asking for the wrong type gives nothing.
    EXPECT_EQ(omniata().getString("a"), std::nullopt);

    for (const char* unusable : {"", "{}", "{broken", R"({"content": "text"})"}) {
        EXPECT_EQ(launchAndFetch(unusable), false) << unusable;
    }
    // The failed downloads left the saved channel alone, so applying it again changes no value.
    EXPECT_EQ(omniata().apply()->valuesChanged, false);

    launchAndFetch(R"({"content": [{"a": 1, "b": {"x": 1, "y": 2}, "c": 3, "d": 4}]})");
    // This relaunch comes before the new channel was applied. `d` is therefore unknown at first,
    // and the saved download supplies it at the next `apply`, although the latest answer was
    // unusable.
    launchAndFetch("");
    EXPECT_EQ(omniata().getNumber("d"), std::nullopt);
    EXPECT_EQ(omniata().apply()->valuesChanged, true);
    EXPECT_EQ(omniata().getNumber("d"), 4);
}

TEST_F(QVOmniataTest, ASavedTableThatCannotBeReadIsKeptAsideAndTheOthersServe) {
    const std::string applied = "QVOmniataChannelAppliedData.json";
    const std::string alias = "QVOmniataAliasEvent.json";
    // The first two fields are file contents, `current` is the channel data expected from them,
    // and `damaged` names the file that cannot be read.
    struct Case {
        Json applied;
        Json alias;
        Json current;
        bool aliasSent;
        std::optional<std::string> damaged;
    };
    // The applied table normally gives `a` as 2. When it is not an object, the fetched table with
    // 1 takes its place. An unreadable alias state counts as not sent, so the alias goes out
    // again.
    const Case cases[] = {
        {{{"a", 2}}, {{"sent", true}}, {{"a", 2}}, false, std::nullopt},
        {Json::array({{{"a", 2}}}), {{"sent", true}}, {{"a", 1}}, false, applied},
        {"a", {{"sent", true}}, {{"a", 1}}, false, applied},
        {{{"a", 2}}, {{"sent", "yes"}}, {{"a", 2}}, true, alias},
        {{{"a", 2}}, Json::array({"sent"}), {{"a", 2}}, true, alias},
    };
    for (const Case& each : cases) {
        relaunch();
        // The files are written before the service is first requested in this run, because it
        // reads them when it starts.
        require<QVTableToDisk>().write(each.applied, applied);
        require<QVTableToDisk>().write({{"a", 1}}, "QVOmniataChannelSavedData.json");
        require<QVTableToDisk>().write(each.alias, alias);
        takeCallsOf("omniata");
        omniata().initGTM();
        omniata().trackLoad();
        EXPECT_EQ(omniata().getCurrentChannelData(), each.current) << each.applied;
        EXPECT_EQ(std::ranges::any_of(takeCallsOf("omniata"),
                                      [](const std::string& call) {
                                          return call.find("om_alias") != std::string::npos;
                                      }),
                  each.aliasSent)
            << each.alias;
        // Matters only for a damaged case; otherwise the alias file is queried and no copy is
        // expected.
        const Json& kept = each.damaged == applied ? each.applied : each.alias;
        EXPECT_EQ(takeKeptAside(each.damaged.value_or(alias)),
                  each.damaged ? std::optional(kept) : std::nullopt)
            << each.applied << each.alias;
        EXPECT_EQ(takeFaults(),
                  faultsOfReading("QVOmniata", each.damaged.value_or(""), each.damaged.has_value()))
            << each.applied << each.alias;
    }
}

TEST_F(QVOmniataTest, TheSimulatorAdapterEscapesValuesAndNeverShowsTheKey) {
    // The adapter is used directly here, without the service. The user id must be escaped, or its
    // `&` and `=` would split the query into extra fields.
    DummyOmniata adapter;
    adapter.init("secret", "a&b=c", "maker");
    adapter.channel(4);
    adapter.track("big win", R"({"score": 1.5})");
    const std::string channel =
        "https://maker.trimtide.invalid/channel?api_key=&uid=a%26b%3Dc&channel_id=4";
    // The printed address has an empty key field, so the key given to `init` does not reach the
    // console.
    EXPECT_THAT(console, ElementsAre("DummyOmniata: GETing url " + channel,
                                     HasSubstr("/event?api_key=&uid=a%26b%3Dc&om_delta=0&"
                                               "om_event_type=big%20win&score=1.5")));
    EXPECT_THAT(takeCallsOf("http"), ElementsAre(HasSubstr(channel), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace qv
