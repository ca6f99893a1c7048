#include "engine/display/Screen.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/native/QVActivityIndicator.hpp"
#include "qvlibrary/core/native/QVAlert.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class NativeFrontsTest : public support::LibraryTest {
protected:
    void onLaunch() override {
        LibraryTest::onLaunch();
        require<support::FakeNative>();
    }

    /// How many of two attempts showed the alert.
    static int showings(const std::string& title) {
        require<QVAlert>().displayAlert(title);
        require<QVAlert>().displayAlert(title);
        return std::ssize(std::exchange(require<support::FakeNative>().alerts.open, {}));
    }
};

TEST_F(NativeFrontsTest, AMissingPluginIsToldOfAndSubstituted) {
    using QVNativePluginLoader::loadPlugin;
    const auto ask = [](const NativePlugin<NativeInfoPlugin>& plugin) {
        return plugin.call("hasAppInstalled", &NativeInfoPlugin::hasAppInstalled, "app");
    };
    EXPECT_EQ(ask(loadPlugin<NativeInfoPlugin>({NativeInfoPlugin::kName})), false);

    EXPECT_EQ(ask(loadPlugin<NativeInfoPlugin>({"gone"})), std::nullopt);
    EXPECT_THAT(takeFaults(), ElementsAre(StartsWith("Error loading 'gone': ")));
    ask(loadPlugin<NativeInfoPlugin>(
        {.plugin_name = "quiet", .silent = true, .noErrorMessage = true}));
    EXPECT_THAT(console, ElementsAre("gone: Calling method 'hasAppInstalled': app",
                                     StartsWith("Error loading 'quiet': ")));

    device.simulator = true;
    relaunch();
    EXPECT_TRUE(loadPlugin<NativeInfoPlugin>({"gone"}).isSubstitute());
}

TEST_F(NativeFrontsTest, NativeInformationHasFallbacks) {
    EXPECT_EQ(QVNativeInfo().getDeviceId(), device.deviceId);

    require<Plugins>().add(NativeInfoPlugin::kName, std::make_shared<NativeInfoPlugin>());
    EXPECT_THAT(QVNativeInfo().getUserAgent(), HasSubstr("Android 2.2"));

    require<Plugins>() = {};
    const QVNativeInfo without;
    EXPECT_THAT(without.getUserAgent(), HasSubstr("iPhone"));
    EXPECT_FALSE(without.getDeviceId() || without.getAdvertisingId());
    EXPECT_THAT(console, ElementsAre("Engine Enterprise: QVNNativeInfo missing."));
}

TEST_F(NativeFrontsTest, TheNativeScaleDependsOnTheDevice) {
    const std::tuple<DeviceInfo, PixelSize, double> cases[] = {
        {{.displayDpi = 480}, {640, 960}, 1.5},
        {{.platformName = "iPhone OS", .model = "iPhone"}, {640, 960}, 1},
        {{.platformName = "iPhone OS", .model = "iPad"}, {1280, 1920}, 0.5},
        {{.platformName = "WinPhone"}, {640, 960}, 1},
    };
    for (const auto& [facts, pixels, scale] : cases) {
        device = facts;
        relaunch();
        require<Screen>().setPixelSize(pixels);
        EXPECT_DOUBLE_EQ(QVNativeInfo::convertEngineSizeToNative({100, 10}).width, 100 * scale);
    }
}

TEST_F(NativeFrontsTest, TheProgressDialogServesFromAndroidFive) {
    for (const char* version : {"5.0", "4.4.2"}) {
        device.platformVersion = version;
        relaunch();
        require<QVActivityIndicator>().replaceNative();
        require<BusyIndicator>().setActivityIndicator(true);
        EXPECT_TRUE(require<BusyIndicator>().shown());
        EXPECT_EQ(takeCalls().size(), version[0] == '5' ? 1 : 0);
    }
}

TEST_F(NativeFrontsTest, AnAlertsLimitCountsAcrossRuns) {
    const std::string title = "It's '; DROP TABLE alerts; --";
    for (const int expected : {1, 1, 0}) {
        relaunch();
        EXPECT_EQ(showings(title), 0);
        require<QVAlert>().addAlert({.title = title}, 2);
        EXPECT_EQ(showings(title), expected);
    }
    require<QVAlert>().addAlert({.title = title}, QVAlert::kNoLimit, 0);
    require<QVAlert>().dontShowAgain(title);
    EXPECT_EQ(showings(title), 0);
    require<QVAlert>().resetAlert(title);
    EXPECT_EQ(showings(title), 2);
    EXPECT_EQ(require<QVAlert>().getLastTimeDisplayed(title), epochSeconds());
}

TEST_F(NativeFrontsTest, AKnownTitleShowsItsNewTextsUnderItsOldCount) {
    const auto addOld = [] {
        require<QVAlert>().addAlert({.title = "Rate", .message = "Old"}, 2, 0);
    };
    addOld();
    require<QVAlert>().displayAlert("Rate");
    relaunch();
    addOld();
    int answer = 0;
    require<QVAlert>().addAlert({.title = "Rate",
                                 .message = "New",
                                 .buttons = {"Later", "Rate"},
                                 .onAnswer = [&](AlertAnswer given) { answer = given.button; }},
                                2, 0);
    require<QVAlert>().displayAlert("Rate");
    require<QVAlert>().displayAlert("Rate");

    auto& alerts = require<support::FakeNative>().alerts;
    ASSERT_EQ(alerts.open.size(), 1);
    EXPECT_EQ(alerts.open.front().message, "New");
    EXPECT_THAT(alerts.open.front().buttons, ElementsAre("Later", "Rate"));
    alerts.press(2);
    wait(100ms);
    EXPECT_EQ(answer, 2);
}

TEST_F(NativeFrontsTest, ATimeControlledAlertRestsBeforeEachShowing) {
    const std::pair<Seconds, int> runs[] = {{0min, 0}, {60min, 1}, {59min, 0}, {1min, 1}};
    for (const auto& [away, expected] : runs) {
        relaunch(away);
        require<QVAlert>().addTimeControledAlert({.title = "Rest"}, QVAlert::kNoLimit, 60min);
        EXPECT_EQ(showings("Rest"), expected);
    }
}

}  // namespace
}  // namespace qv
