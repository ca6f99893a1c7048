#include "AdsTest.hpp"
#include "desktop/overlay/Dialogs.hpp"
#include "desktop/overlay/Layers.hpp"
#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "desktop/standins/ads/AdStandIns.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/NativeInfoPlugin.hpp"
#include "qvlibrary/ads/QVAds.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"
#include "qvlibrary/input/QVBackKeyListeners.hpp"
#include "support/Touching.hpp"

namespace qv {
namespace {

using desktop::AdPluginStandIn;
using enum AdType;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Big enough for the modules to choose their tablet parameters; a default DeviceInfo gets the
// phone ones, such as "pi" for mopub.
const DeviceInfo kTablet{.displayWidthInches = 5, .displayHeightInches = 8};
// The platform name alone changes which plugin service a module talks to: adx moves from QVNAdX-1
// to WPAdx-1.
const DeviceInfo kWindowsPhone{.platformName = "WinPhone"};

/// Enough for any network to start.
constexpr const char* kParams = R"({"appId": "app", "appSignature": "sig", "devId": "dev",
    "bannerId": "b", "interstitialId": "i", "interstitialZoneID": "iz", "rewardedZoneID": "rz",
    "appKey": "key", "apiKey": "api", "phoneBannerId": "pb", "phoneInterstitialId": "pi",
    "phoneIncentivizedInterstitialId": "pv",
    "screens": {"Home": {"placement": "Android_Rally"}, "End": {"placement": "Android_Rally"},
                "Wrong": {"placement": "IOS_Rally"}}})";

// Tests that use startAlone take the place of the managers, so the order of the words in heard is
// the order in which the module made its callbacks.
class NetworksTest : public AdsTest {
protected:
    // The changes are a JSON merge patch: a null removes the key, any other value replaces it, and
    // an array is replaced as a whole. So {"appId": null} gives the full set without appId. The
    // text is parsed anew on each call, which keeps one test's changes out of the next.
    static Json params(const char* changes = "{}") {
        Json all = *parseJson(kParams);
        all.merge_patch(*parseJson(changes));
        return all;
    }

    /// One network for every type that it may serve, through the managers.
    void serveOnly(const std::string& name) {
        // Doubled braces come out of fmt::format as single ones, while kParams goes in as raw
        // JSON. Home is the one screen set up for interstitials.
        serve(fmt::format(R"({{"networks": [{{"name": "{}", "enabled": true, "weight": 1,
            "type": ["banner", "interstitial", "incentivizedInterstitial", "moreGames"],
            "networkParams": {}}}], "types": {{"interstitials": {{"Home": {{}}}}}}}})",
                          name, kParams));
        // The networks start from the served configuration during this wait, so callers can look
        // for the init calls right afterwards.
        wait(500ms);
    }

    /// One network for interstitials and videos, with the test in place of the managers.
    AdNetworkModule& startAlone(const std::string& name) {
        // The loader keeps the module, so a second startAlone with the same name returns the same
        // one with its held ads and merely sets the callbacks again. The numbered AdX test relies
        // on that.
        AdNetworkModule& network = *require<NetworkLoader>().getInstance(name);
        const auto hear = [this](const char* what) {
            // The generic lambda accepts and drops whatever arguments a callback has, so one
            // helper fits callbacks of different signatures. Only the pointer to the word is
            // captured, which is why the words must be literals.
            return [this, what](auto&&...) { heard.push_back(what); };
        };
        // The words are matched to the callbacks by position. A new order of the fields would
        // still compile, but would note the wrong words.
        network.init(params(), InterstitialCallbacks{hear("close"), hear("click"), hear("gone")});
        network.init(params(), IncentivizedCallbacks{hear("video"), hear("video gone")});
        return network;
    }

    // The answer writes through a reference, and a module may call it again for a later load, as
    // mopub does. The variable must therefore outlive the module's use of the answer.
    AdAnswer into(Ref<AdObject>& ad) {
        return [&ad](const Ref<AdObject>& loaded) { ad = loaded; };
    }

    // Notes the outcome of a rewarded video, so that a second payment or a lacking answer shows up
    // in heard.
    RewardAnswer paying() {
        return [this](bool earned) { heard.push_back(earned ? "paid" : "unpaid"); };
    }

    // Hands over the words and leaves an empty list behind, so a later check does not see them
    // again.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    // The service name includes the plugin's number where it has one, as in QVNAdX-1.
    static AdPluginStandIn& standIn(const std::string& service) {
        return *require<desktop::AdStandIns>().named(service);
    }

    // Takes the whole journal and keeps the arguments of one call of one service. Entries of other
    // services and calls are lost as well, so two questions about the same stretch of time cannot
    // be asked one after the other. A call whose result is ignored simply clears the journal
    // before the step under test.
    static std::vector<Json> takeArgs(const std::string& service, const std::string& call) {
        std::vector<Json> found;
        for (const auto& entry : require<Journal>().take()) {
            if (entry.service == service && entry.call == call) found.push_back(entry.args);
        }
        return found;
    }

    std::vector<std::string> heard;
};

// Each case relaunches with its device, serves a single network and walks through the types which
// that network is registered for.
TEST_F(NetworksTest, EveryNetworkStartsOnceAndShowsEachOfItsTypes) {
    // The field started is a piece of the init arguments as JSON text, not the whole. It may begin
    // in the middle of a value, as the one for adcolony does.
    struct Case {
        const char* name;
        const char* service;
        const char* started;
        DeviceInfo device;
    };
    // A case without a device runs on the default one, so only the last three need to name the
    // Windows Phone.
    const Case cases[] = {
        {"adx", "QVNAdX-1", R"({"bannerId":"b","interstitialId":"i"})"},
        {"amazon", "QVNAmazonAds", R"({"appId":"app"})"},
        {"inmobi", "QVNInMobi", R"({"appId":"app"})"},
        {"mopub", "QVNMoPub", R"("interstitialId":"pi","rewardedId":"pv")"},
        {"mobilecore", "QVNMobileCore", "{}"},
        {"startapp", "QVNStartApp", R"({"appId":"app","devId":"dev"})"},
        {"vmax", "QVNVmax", R"({"bannerId":"b","interstitialId":"i"})"},
        {"chartboost", "QVNChartboost", R"({"appId":"app","signed":true})"},
        {"adcolony", "QVNAdcolony", R"(,store:google","interstitialId":"iz","rewardedId":"rz")"},
        {"applovin", "QVNAppLovin", "{}"},
        {"vungle", "QVNVungle", R"({"appId":"app"})"},
        {"supersonic", "plugin.supersonic", R"(0000","appId":"key"})"},
        {"mediabrix", "plugin.mediabrix", R"({"appId":"app"})"},
        {"leadbolt", "plugin.leadbolt", R"({"signed":true})"},
        {"adx", "WPAdx-1", R"({"bannerId":"b","interstitialId":"i"})", kWindowsPhone},
        {"inmobi", "WP8InMobi", R"({"appId":"app"})", kWindowsPhone},
        {"vmax", "WP8Vmax", R"({"bannerId":"b","interstitialId":"i"})", kWindowsPhone}};
    for (const auto& [name, service, started, model] : cases) {
        SCOPED_TRACE(service);
        device = model;
        // The device is set before the relaunch, so that the modules are created for it and choose
        // the right plugin service.
        relaunch();
        // This is a reference to a running counter, so the check further down sees closes that are
        // counted after this line.
        const int& closes = count(kQVInterstitialClosedEvent);
        serveOnly(name);
        const auto starts = takeArgs(service, "init");
        // A network is served for several types but starts its plugin once; mediabrix is the
        // exception with two init calls. The name becomes a string_view because comparing two char
        // pointers would compare addresses.
        ASSERT_EQ(starts.size(), std::string_view(name) == "mediabrix" ? 2U : 1U);
        EXPECT_THAT(toJsonText(starts[0]), HasSubstr(started));

        ads().showBanner();
        wait(200ms);
        // Checks both directions: a network that serves banners adds exactly one view, and for
        // another the layer must not hold one.
        EXPECT_EQ(require<desktop::Layers>().views->numChildren() == 1,
                  NetworkLoader::isNetworkOfType(name, banner));
        if (NetworkLoader::isNetworkOfType(name, interstitial)) {
            ads().showInterstitial("Home");
            wait(300ms);
            ASSERT_TRUE(require<desktop::Dialogs>().current());
            require<desktop::Dialogs>().answer(1);
            wait(500ms);
            EXPECT_EQ(closes, 1);
            EXPECT_FALSE(backKey().isLocked());
        }
        if (NetworkLoader::isNetworkOfType(name, incentivizedInterstitial)) {
            ads().showIncentivizedOffer(paying(), kQVAdsIncentivizedInterstitialType);
            wait(5500ms);
            standIn(service).reports().incentivizedClosed(true);
            EXPECT_THAT(takeHeard(), ElementsAre("paid"));
        }
    }
}

// Some networks serve a type but pass on no clicks for it. The expected words pin that down for
// each network.
TEST_F(NetworksTest, OnlyTheClicksThatANetworkTellsOfReachItsManagers) {
    // The third column lists the clicks that must arrive. An empty list means that the network
    // starts for its types and still tells of no click.
    const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
        {"adx", "QVNAdX-1", {"banner", "interstitial"}},
        {"amazon", "QVNAmazonAds", {}},
        {"inmobi", "QVNInMobi", {"interstitial"}},
        {"mopub", "QVNMoPub", {"banner", "interstitial"}},
        {"mobilecore", "QVNMobileCore", {"interstitial"}},
        {"startapp", "QVNStartApp", {"interstitial"}},
        {"vmax", "QVNVmax", {}},
        {"chartboost", "QVNChartboost", {"interstitial", "video"}},
        {"adcolony", "QVNAdcolony", {}},
        {"applovin", "QVNAppLovin", {"interstitial", "video"}},
        {"vungle", "QVNVungle", {"interstitial", "video"}},
        {"supersonic", "plugin.supersonic", {}}};
    for (const auto& [name, service, clicked] : cases) {
        SCOPED_TRACE(name);
        AdNetworkModule& network = *require<NetworkLoader>().getInstance(name);
        const auto click = [this](const char* type) {
            return [this, type] { heard.push_back(type); };
        };
        const TypeCallbacks callbacks[] = {BannerCallbacks{.click = click("banner")},
                                           InterstitialCallbacks{.click = click("interstitial")},
                                           IncentivizedCallbacks{.click = click("video")}};
        for (const TypeCallbacks& typeCallbacks : callbacks) {
            // A module is started only for the types it is registered for; each of these starts
            // must succeed.
            if (NetworkLoader::isNetworkOfType(name, typeOf(typeCallbacks))) {
                ASSERT_TRUE(network.init(params(), typeCallbacks));
            }
        }
        // The reports are fetched after init, once the module has had its chance to set them.
        // Reports that are not set are skipped by callIfSet.
        const AdReports& reports = standIn(service).reports();
        callIfSet(reports.bannerClicked);
        callIfSet(reports.interstitialClicked);
        callIfSet(reports.incentivizedClicked);
        // The clicks are reported as banner, interstitial, video, so the expected lists have to
        // keep that order.
        EXPECT_EQ(takeHeard(), clicked);
    }
}

TEST_F(NetworksTest, ABannerIsPlacedByItsNetworksSize) {
    // The columns are the network, the device, the changed parameters, the banner's size in native
    // units and the size name sent to the plugin. An empty name also stands for a call that
    // carries no sizeName, as with vmax.
    const std::tuple<const char*, DeviceInfo, const char*, Size, const char*> cases[] = {
        {"adx", {}, "{}", {320, 50}, "phone"},
        {"adx", kTablet, "{}", {480, 60}, "smallBanner"},
        {"adx", kTablet, R"({"tabletBannerSize": "big"})", {728, 90}, "big"},
        {"amazon", {}, "{}", {320, 50}, "smallBanner"},
        {"amazon", kTablet, "{}", {600, 90}, "smallBanner"},
        {"inmobi", kTablet, "{}", {468, 60}, "smallBanner"},
        {"startapp", {}, R"({"phoneBannerSize": "largeLandscape"})", {1024, 90}, "largeLandscape"},
        {"startapp", kTablet, "{}", {768, 90}, "largePortrait"},
        {"vmax", kTablet, "{}", {320, 50}, ""}};
    for (const auto& [name, model, changes, nativeSize, sizeName] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", name, sizeName));
        device = model;
        relaunch();
        AdNetworkModule& network = *require<NetworkLoader>().getInstance(name);
        ASSERT_TRUE(network.init(params(changes), BannerCallbacks{}));
        // The anchor is the middle of the bottom edge, in engine units, and bottomCenter puts the
        // banner above it.
        network.showBanner({160, 480}, QVAds::bottomCenter, {});

        // The banner's size is native but the anchor is not, so the size is converted before the
        // corner is worked out. If the two units were equal, 320 by 50 would give the corner {160
        // - 160, 480 - 50} = {0, 430}.
        const Size size = QVNativeInfo::convertEngineSizeToNative(nativeSize);
        Vec2 corner{160 - size.width / 2, 480 - size.height};
        // Amazon's plugin is given the corner in engine units, the others get it in native ones.
        if (network.name() != "amazon")
            corner = require<QVNativeInfo>().convertEnginePointToNative(corner);
        // Reads the last journal entry, so nothing that writes to the journal may come between
        // showBanner and this line.
        const Json asked = require<Journal>().take().back().args;
        EXPECT_DOUBLE_EQ(*asNumber(asked["x"]), corner.x);
        EXPECT_DOUBLE_EQ(*asNumber(asked["y"]), corner.y);
        EXPECT_EQ(asText(field(asked, "sizeName")).value_or(""), sizeName);
    }
}

// The two ways to be left out differ: a faulty parameter makes init throw a logic_error with a
// telling message, while an absent plugin makes startNetwork return false.
TEST_F(NetworksTest, ANetworkThatLacksAParameterOrItsPluginIsLeftOut) {
    device = kTablet;
    relaunch();
    // A value of the wrong type counts as missing, such as the number 1 for bannerId or an empty
    // array for appSignature. Pubnative needs no change, because kParams has no app_token to begin
    // with.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"adx", R"({"bannerId": 1, "interstitialId": null})", "QVAdX requires at least"},
        {"amazon", R"({"appId": null})", "requires appId"},
        {"inmobi", R"({"tabletBannerSize": "huge"})",
         "unknown bannerSize: huge (tablet: true, info.tabletBannerSize: huge)"},
        {"startapp", R"({"devId": null})", "QVStartApp requires devId and appId"},
        {"chartboost", R"({"appSignature": []})", "QVChartboost - missing app info"},
        {"vungle", R"({"appId": null})", "QVVungle - missing app info"},
        {"pubnative", "{}", "PubNative: app_token missing"}};
    for (const auto& [name, changes, message] : cases) {
        // Built outside the lambda, so that an exception from the parameters themselves could not
        // pass for one from init.
        const Json faulty = params(changes);
        AdNetworkModule& network = *require<NetworkLoader>().getInstance(name);
        EXPECT_THAT([&] { network.init(faulty, BannerCallbacks{}); },
                    testing::ThrowsMessage<std::logic_error>(HasSubstr(message)));
    }

    relaunch();
    // Replaces the registry with an empty one, so no module can find its plugin from here on.
    require<Plugins>() = {};
    for (const auto& name : NetworkLoader::availableNetworksOfType(interstitial)) {
        if (name.starts_with("dummy")) continue;
        // The device is still the tablet while kParams names a banner for phones only, so a
        // tabletBannerId is added. The refusal should come from the plugin, not from that
        // parameter.
        EXPECT_FALSE(require<NetworkLoader>().startNetwork(
            {.name = name, .enabled = true, .networkParams = params(R"({"tabletBannerId": "t"})")},
            InterstitialCallbacks{}))
            << name;
    }
    EXPECT_THAT(console, Contains("Engine Enterprise: QVNAdXFactory missing."));
    EXPECT_THAT(console, Contains(HasSubstr("Network 'leadbolt': Couldn't load module")));
    takeFaults();
}

// Plugin numbers follow the order in which the modules are made, not the number in the name: adx
// gets -1 and adx-7 gets -2.
TEST_F(NetworksTest, NumberedAdXNamesAreIndependentOnBothSidesOfTheBridge) {
    Ref<AdObject> first, second;
    for (const auto& [model, base] :
         {std::pair{DeviceInfo(), "QVNAdX"}, {kWindowsPhone, "WPAdx"}}) {
        device = model;
        relaunch();
        startAlone("adx").prepareInterstitial("Home", into(first));
        AdNetworkModule& other = startAlone("adx-7");
        // Only the second plugin is told to fail, and before its load is asked for. If the two
        // shared a plugin or an answer, first would be affected too.
        standIn(base + std::string("-2")).script.interstitial = AdPluginStandIn::Load::fails;
        other.prepareInterstitial("Home", into(second));
        wait(200ms);
        EXPECT_TRUE(first);
        EXPECT_FALSE(second);
        // This is the module that loaded first, started once more. The new init must not cost it
        // the held ad.
        EXPECT_TRUE(startAlone("adx").validateCache(first));
        // After the plugin's ads expire, validateCache has to ask for the present state and may
        // not rely on the earlier load.
        standIn(base + std::string("-1")).expireAds();
        EXPECT_FALSE(startAlone("adx").validateCache(first));
    }
    // The device is still the Windows Phone here, where plugin events arrive by name. A success
    // that is the text "yes" and not a boolean does not count as a load.
    require<NamedEvents>().dispatch("WPAdx-2-interstitialLoadedEvent", {{"success", "yes"}});
    EXPECT_FALSE(startAlone("adx-7").getPreparedInterstitial("Home"));
}

// While an ad is up, the back key must not act on the game below. Mobilecore holds back only the
// first press; the other two hold back both.
TEST_F(NetworksTest, TheBackKeyDoesNotReachTheScreenBelowAnAd) {
    int backs = 0;
    // The handle is kept in a variable for the whole test, so the listener below stays in place
    // under every ad.
    const auto below = backKey().insertBackKeyListener([&] { ++backs; });
    const std::tuple<const char*, const char*, int> cases[] = {{"chartboost", "QVNChartboost", 0},
                                                               {"leadbolt", "plugin.leadbolt", 0},
                                                               {"mobilecore", "QVNMobileCore", 1}};
    for (const auto& [name, service, secondKeyPasses] : cases) {
        SCOPED_TRACE(name);
        backs = 0;
        standIn(service).script.draws = false;
        AdNetworkModule& network = startAlone(name);
        Ref<AdObject> ad;
        network.prepareInterstitial("Home", into(ad));
        wait(200ms);
        network.displayInterstitial(ad, "Home");
        step();
        support::pressBack();
        EXPECT_EQ(backs, 0);
        support::pressBack();
        EXPECT_EQ(backs, secondKeyPasses);
        standIn(service).reports().interstitialClosed();
        // The key is given back shortly after the close, not within the report, hence the wait
        // before the next press.
        wait(20ms);
        support::pressBack();
        // One press more than before must arrive: the count goes from 0 to 1 for chartboost and
        // leadbolt, and from 1 to 2 for mobilecore.
        EXPECT_EQ(backs, secondKeyPasses + 1);
    }
    EXPECT_THAT(takeCalls(), Contains("QVNChartboost.backKeyPressed"));
}

// Chartboost names the screen with each load, so its ads are held by screen, unlike mopub's.
TEST_F(NetworksTest, ChartboostKeepsScreensApartAndTellsOnlyOfTheShownPagesFailure) {
    auto& plugin = standIn("QVNChartboost");
    plugin.script.draws = false;
    AdNetworkModule& network = startAlone("chartboost");
    // Nobody asked for this load; the module still keeps the ad, for End only.
    plugin.reports().interstitialLoaded(true, "End");
    EXPECT_TRUE(network.getPreparedInterstitial("End"));
    EXPECT_FALSE(network.getPreparedInterstitial("Home"));

    // An ad that an unasked load has replaced still shows what is held for its screen.
    const auto older = network.getPreparedInterstitial("End");
    plugin.reports().interstitialLoaded(true, "End");
    // Clears the journal, so that the next look counts only the display that follows.
    takeArgs("QVNChartboost", "showInterstitial");
    network.displayInterstitial(older, "End");
    EXPECT_THAT(takeArgs("QVNChartboost", "showInterstitial"), testing::SizeIs(1));
    // Showing the older ad has used up the one held for End, so a single load is not shown twice.
    EXPECT_FALSE(network.getPreparedInterstitial("End"));
    plugin.reports().interstitialClosed();

    int failures = 0;
    network.init(params(), MoreGamesCallbacks{.fail = [&] { ++failures; }});
    // No page is up yet, so this failure is not passed on. The one after the close below is
    // dropped for the same reason.
    plugin.reports().moreGamesFailed();
    network.showMoreGames();
    plugin.reports().moreGamesClosed();
    plugin.reports().moreGamesFailed();
    EXPECT_EQ(failures, 0);
    network.showMoreGames();
    // The page is up now, so the first failure is told and ends the showing. The second finds no
    // page, and the count stays at 1.
    plugin.reports().moreGamesFailed();
    plugin.reports().moreGamesFailed();
    EXPECT_EQ(failures, 1);
}

// A mopub load carries no screen, and the module holds one interstitial at a time.
TEST_F(NetworksTest, AnUnaskedLoadTakesThePlaceOfTheHeldInterstitialWithoutAWord) {
    standIn("QVNMoPub").script.draws = false;
    AdNetworkModule& network = startAlone("mopub");
    Ref<AdObject> answered;
    network.prepareInterstitial("Home", into(answered));
    wait(200ms);
    const auto first = answered;
    ASSERT_TRUE(first);

    // The answer that waited for the first load hears the second too.
    standIn("QVNMoPub").reports().interstitialLoaded(true, std::nullopt);
    const auto held = network.getPreparedInterstitial("Home");
    EXPECT_NE(held, first);
    EXPECT_EQ(answered, held);
    // Neither "gone" nor "close" is noted: the replacement is silent, so holders of the first ad
    // learn of it only from the answer.
    EXPECT_THAT(takeHeard(), IsEmpty());

    takeArgs("QVNMoPub", "showInterstitial");
    network.displayInterstitial(first, "Home");
    // The replaced ad does not reach the plugin. Chartboost differs here, as it shows whatever it
    // holds for the ad's screen.
    EXPECT_THAT(takeArgs("QVNMoPub", "showInterstitial"), IsEmpty());
    network.displayInterstitial(held, "Home");
    EXPECT_THAT(takeArgs("QVNMoPub", "showInterstitial"), testing::SizeIs(1));
    EXPECT_FALSE(network.getPreparedInterstitial("Home"));
}

// Vungle has a single video that serves as interstitial and as rewarded video, so showing it as
// one takes it away from the other.
TEST_F(NetworksTest, VunglesOneVideoIsWithdrawnFromBothTypes) {
    standIn("QVNVungle").script.draws = false;
    AdNetworkModule& network = startAlone("vungle");
    wait(200ms);
    const auto first = network.getPreparedInterstitial("Home");
    Ref<AdObject> late;
    network.prepareIncentivizedInterstitial(into(late));
    network.displayInterstitial(first, "Home");
    wait(200ms);
    // Nothing is held for late, although the next video has already loaded and was announced by
    // the second "video".
    EXPECT_FALSE(late);
    EXPECT_THAT(takeHeard(), ElementsAre("video", "video gone", "video"));

    // The first ad was used up by its display. Showing it again must still answer, with "close" or
    // "unpaid", or the caller would wait forever.
    network.displayInterstitial(first, "Home");
    network.showIncentivizedInterstitial(first, paying());
    wait(20ms);
    EXPECT_THAT(takeHeard(), ElementsAre("close", "unpaid"));
    network.showIncentivizedInterstitial(network.getPreparedInterstitial("Home"), paying());
    // Shown as a rewarded video, it is withdrawn from both types. The display as an interstitial
    // above told only the video side.
    EXPECT_THAT(takeHeard(), ElementsAre("gone", "video gone"));
}

TEST_F(NetworksTest, SupersonicNeedsAnAdvertisingIdAndOffersAVideoUntilItIsReportedGone) {
    standIn("plugin.supersonic").script.draws = false;
    AdNetworkModule& network = startAlone("supersonic");
    wait(200ms);
    Ref<AdObject> video;
    network.prepareIncentivizedInterstitial(into(video));
    network.showIncentivizedInterstitial(video, paying());
    // The show itself does not withdraw the video; "video gone" comes a step later with the
    // plugin's report.
    EXPECT_THAT(takeHeard(), ElementsAre("video"));
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("video gone"));

    relaunch();
    require<Plugins>().add(NativeInfoPlugin::kName, std::make_shared<NativeInfoPlugin>());
    // Resets the native info after a bare plugin was added, so there is no advertising id to be
    // had. Init then answers false and does not throw.
    require<QVNativeInfo>() = {};
    EXPECT_FALSE(require<NetworkLoader>().getInstance("supersonic")->init(params(), {}));
}

TEST_F(NetworksTest, MediaBrixPaysTheVideoThatWasShownAndInvalidatesAWholePlacement) {
    auto& plugin = standIn("plugin.mediabrix");
    plugin.script.draws = false;
    AdNetworkModule& network = startAlone("mediabrix");
    Ref<AdObject> home, end, video;
    // Asked before the first step, when the plugin has not finished starting: the request is
    // refused with a console line.
    network.prepareInterstitial("Home", into(home));
    EXPECT_THAT(console,
                Contains(HasSubstr("prepareInterstitial : mediaBrix is not initialized.")));
    step();
    // Wrong leads to the placement IOS_Rally, which is not among those accepted on this device.
    network.prepareInterstitial("Wrong", into(home));
    EXPECT_THAT(console, Contains(HasSubstr("expected one of (Android_Rally, Android_Rescue).")));

    network.prepareInterstitial("Home", into(home));
    wait(200ms);
    network.prepareInterstitial("End", into(end));
    wait(200ms);
    network.displayInterstitial(home, "Home");
    plugin.reports().interstitialClosed();
    EXPECT_THAT(takeHeard(), ElementsAre("gone", "close"));
    // Home and End both use the placement Android_Rally, so showing the ad for Home spoils the one
    // for End as well.
    EXPECT_FALSE(network.validateCache(end));

    // The next video loads while this one plays.
    network.prepareIncentivizedInterstitial(into(video));
    wait(200ms);
    network.simulateAutoCache(incentivizedInterstitial);
    network.showIncentivizedInterstitial(video, paying());
    wait(300ms);
    plugin.reports().incentivizedClosed(false);
    // The shown video has already ended unpaid. This second end, though it says true, must not
    // pay: the words hold one "unpaid" and no "paid".
    plugin.reports().incentivizedClosed(true);
    EXPECT_THAT(takeHeard(), ElementsAre("video", "video gone", "video", "unpaid", "video gone"));
}

// An ad must carry the module that made it. Otherwise the module refuses it, reports a fault and
// makes no callback.
TEST_F(NetworksTest, AnAdThatTheNetworkDidNotMakeIsRefusedAndReported) {
    AdNetworkModule& network = startAlone("mediabrix");
    step();
    // This one has no network set, and foreign gets one that is not mediabrix; the fault texts
    // differ accordingly.
    const auto stray = std::make_shared<AdObject>("Home");
    const auto foreign = std::make_shared<AdObject>("Home");
    foreign->network = require<NetworkLoader>().getInstance("dummyInterstitial");
    EXPECT_FALSE(network.validateCache(stray));
    EXPECT_FALSE(network.validateCache(nullptr));
    network.displayInterstitial(foreign, "Home");
    network.showIncentivizedInterstitial(foreign, paying());
    EXPECT_FALSE(
        require<NetworkLoader>().getInstance("pubnative")->createNative(foreign, "Home", {}));

    // Even the reward callback stays silent, unlike vungle's answer of "unpaid" for an ad of its
    // own that is used up.
    EXPECT_THAT(takeHeard(), IsEmpty());
    const auto needs = [](std::string_view operation, std::string_view given) {
        return fmt::format("QVMediaBrix: {} needs one of its own ads, and was given {}", operation,
                           given);
    };
    // The faults come in the order of the calls above, so moving a call means moving its line
    // here.
    EXPECT_THAT(
        takeFaults(),
        ElementsAre(needs("validateCache", "another network's ad"), needs("validateCache", "no ad"),
                    needs("displayInterstitial", "an ad of dummyInterstitial"),
                    needs("showIncentivizedInterstitial", "an ad of dummyInterstitial"),
                    "QVPubNative: createNative needs one of its own ads, and was given an "
                    "ad of dummyInterstitial"));
}

TEST_F(NetworksTest, LeadboltClosesAnInterstitialThatFailsToShow) {
    AdNetworkModule& network = startAlone("leadbolt");
    Ref<AdObject> ad;
    network.prepareInterstitial("Home", into(ad));
    wait(200ms);
    // The ad expires between its load and its display, which makes the show fail.
    standIn("plugin.leadbolt").expireAds();
    network.displayInterstitial(ad, "Home");
    // Looks at heard without taking it: the close must come in the next step and not from within
    // displayInterstitial.
    EXPECT_THAT(heard, IsEmpty());
    step();
    EXPECT_THAT(heard, ElementsAre("close"));
    EXPECT_TRUE(ad);
}

}  // namespace
}  // namespace qv
