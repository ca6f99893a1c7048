#include "engine/base/AppSettings.hpp"
#include "engine/display/Stage.hpp"
#include "qvlibrary/core/device/QVInternet.hpp"
#include "support/FakeNative.hpp"
#include "support/LibraryTest.hpp"

namespace qv {
namespace {

using QVInternetTest = support::LibraryTest;

TEST_F(QVInternetTest, WaitingPairsRunNewestFirstByTheProbesAnswer) {
    for (const bool online : {true, false}) {
        relaunch();
        if (!online) require<AppSettings>() = AppSettings(Json::object());
        std::string log;
        auto& internet = require<QVInternet>();
        EXPECT_EQ(internet.executeIfInternet([&] { log += "A"; }, [&] { log += "a"; }),
                  std::nullopt);
        internet.executeIfInternet([&] { log += "B"; }, [&] { log += "b"; });
        step(2);
        EXPECT_EQ(internet.executeIfInternet([&] { log += "C"; }, [&] { log += "c"; }), online);
        EXPECT_EQ(log, online ? "BAC" : "bac");
    }
}

TEST_F(QVInternetTest, TheSimulatorShowsARectangleForTheWebPopup) {
    require<DeviceInfo>().simulator = true;
    auto& views = require<support::FakeNative>().webViews;
    require<QVInternet>();
    const Bounds frame{10, 20, 110, 220};
    views.showWebPopup({.view = {.frame = frame}});
    EXPECT_FALSE(views.page());
    EXPECT_EQ(require<Stage>().contentBounds(), frame);
    views.cancelWebPopup();
    EXPECT_FALSE(require<Stage>().localBounds());
    views.showWebPopup({.view = {.frame = frame}});
}

}  // namespace
}  // namespace qv
