/*
 * Checks what the library derives from raw facts about the device, the build settings and the
 * store flags. Device cases build their own QVDevices from a few properties, while store cases
 * change the fixture's flags and relaunch, because those are taken up at launch. The last test
 * follows a redirect to the store page through its choices: a native popup, else a link, else
 * nothing.
 */
#include <nlohmann/json.hpp>

#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVStoreRedirector.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using namespace QVConfigSelectorByStore;
using testing::ElementsAre;
using testing::IsEmpty;

using DeviceFactsTest = support::LibraryTest;

TEST_F(DeviceFactsTest, ReadsTheVersionAndTheShaderPrecision) {
    // The first run of digits is the major version, wherever it starts, and a text without digits
    // gives 0.
    for (const auto& [text, major] : {std::pair{"10", 10}, {"4.4.2", 4}, {"v8", 8}, {"beta", 0}}) {
        EXPECT_EQ(QVDevices({.platformVersion = text}).majorVersion, major) << text;
    }
    // The model number has to be compared as a number: read by its first digit, "iPhone10,3" would
    // rank below "iPhone4,1". A name without a number counts as capable.
    for (const auto& [hardware, high] : {std::pair{"iPhone10,3", true},
                                         {"iPhone4,1", false},
                                         {"iPod4,1", false},
                                         {"iPad2,1", true},
                                         {"iPhone", true}}) {
        const QVDevices apple({.platformName = "iPhone OS", .architecture = hardware});
        EXPECT_TRUE(apple.ios);
        EXPECT_EQ(apple.shouldEnableHighP, high) << hardware;
    }
    EXPECT_TRUE(platform().android);
    EXPECT_FALSE(platform().shouldEnableHighP);
}

TEST_F(DeviceFactsTest, TellsTabletsFromPhones) {
    EXPECT_TRUE(QVDevices({.displayWidthInches = 4, .displayHeightInches = 6}).tablet);
    // Unknown dimensions make the device a phone and must not fail.
    EXPECT_FALSE(QVDevices({.displayWidthInches = {}, .displayHeightInches = {}}).tablet);
    // Here the model name decides, with no display size given, whereas 9 inches do not make a
    // tablet of the next platform.
    EXPECT_TRUE(QVDevices({.platformName = "iPhone OS", .model = "iPad Simulator"}).tablet);
    EXPECT_FALSE(QVDevices({.platformName = "WinPhone", .displayWidthInches = 9}).tablet);
    EXPECT_TRUE(QVDevices({.model = "KFTT"}).kindle);
}

TEST_F(DeviceFactsTest, ReadsBuildSettingsLeniently) {
    EXPECT_EQ(buildSettings().appName, "Trim Tide Sunvale");
    EXPECT_FALSE(buildSettings().usesFeature("firebase"));

    // Badly typed entries are tolerated one by one: a number as the name does not throw, the text
    // "42" is read as 42, and the 3 among the features does not hide "push".
    const QVBuildSettingsInfo odd(
        *parseJson(R"({"appName": 1, "versionCode": "42", "usesFeatures": [3, "push"]})"));
    EXPECT_EQ(odd.versionCode, 42);
    EXPECT_TRUE(odd.usesFeature("push"));
}

TEST_F(DeviceFactsTest, TheLastFlaggedStorePicksTheValue) {
    const Json table = *parseJson(R"({"google": 1, "urlAndroid": 2, "microsoft": 3})");
    // Two flags at once are reported but not fatal, and google wins over apple. The default lookup
    // then reads the key "google", while the ads mapping leads the same store to "urlAndroid".
    store = {.apple = true, .google = true};
    relaunch();
    EXPECT_TRUE(getMultipleStoresDetected());
    EXPECT_EQ(asInt(indexTable(table)), 1);
    EXPECT_EQ(asInt(indexTable(table, defaultMappings::ads)), 2);

    store = flagsOf(Store::microsoft);
    relaunch();
    EXPECT_FALSE(getMultipleStoresDetected());
    EXPECT_EQ(asInt(indexTable(table, defaultMappings::gtm)), 3);
    EXPECT_EQ(indexTable(std::map<std::string, int>{{"microsoft", 4}}), 4);

    store = {.dummystore = true};
    relaunch();
    // A store without an entry gives null from a Json table and an empty optional from a typed
    // map, so callers have to check before use.
    EXPECT_TRUE(indexTable(table).is_null());
    EXPECT_FALSE(indexTable(std::map<Store, int>{{Store::apple, 1}}));
}

TEST_F(DeviceFactsTest, TheStorePageIsAPopupElseALinkElseNothing) {
    const auto redirectOn = [&](Store target, bool popups) -> support::FakeNative& {
        store = flagsOf(target);
        relaunch();
        auto& native = require<support::FakeNative>();
        // Popups have to be made unavailable after the relaunch, on the module fetched from it,
        // and before the redirect asks for one.
        if (!popups) native.popups.unavailable.insert(Popups::Kind::storePage);
        QVStoreRedirector::redirect({.appleID = "1", .bundleID = "a.b"});
        return native;
    };
    // This reference is used up before redirectOn is called again, since each call relaunches.
    const auto& native = redirectOn(Store::amazon, true);
    EXPECT_THAT(native.popups.storePages.at(0).supportedAndroidStores, ElementsAre("amazon"));
    EXPECT_THAT(native.device.openedUrls, IsEmpty());

    EXPECT_THAT(redirectOn(Store::amazon, false).device.openedUrls,
                ElementsAre(testing::EndsWith(".invalid/gp/mas/dl/android?p=a.b")));
    // Google has no link to fall back on here, and microsoft gets no store popup even though
    // popups are available.
    EXPECT_THAT(redirectOn(Store::google, false).device.openedUrls, IsEmpty());
    EXPECT_THAT(redirectOn(Store::microsoft, true).popups.storePages, IsEmpty());
}

}  // namespace
}  // namespace qv
