/*
 * Makes up the device that the game is told it runs on. The store picks the model and platform,
 * the options give the pixels, and the build settings give the app's name and version. The
 * physical size is worked out from the pixels and an assumed width of the shorter side.
 */
#include "desktop/launch/Devices.hpp"

#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace desktop {
namespace {

constexpr double kPhoneInches = 2.4;
constexpr double kTabletInches = 4.2;

DeviceInfo modelFor(qv::Store store) {
    switch (store) {
        // Leaves the switch for the defaults of DeviceInfo.
        case qv::Store::google: break;
        case qv::Store::amazon:
            return {.platformVersion = "11",
                    .model = "KFTABLET",
                    .manufacturer = "Amazon",
                    .androidApiLevel = 30};
        case qv::Store::apple:
            return {.platformName = "iPhone OS",
                    .platformVersion = "16.0",
                    .model = "iPhone",
                    .manufacturer = "Apple",
                    .architecture = "iPhone14,5",
                    .androidApiLevel = std::nullopt};
        case qv::Store::microsoft:
            return {.platformName = "WinPhone",
                    .platformVersion = "8.1",
                    .architecture = "ARM",
                    .androidApiLevel = std::nullopt};
    }
    return {};
}

}  // namespace

DeviceInfo deviceFor(const Options& options) {
    DeviceInfo device = modelFor(options.store);
    device.simulator = options.simulator;

    const auto [width, height] = options.screen;
    const double inchesAcross = options.store == qv::Store::amazon ? kTabletInches : kPhoneInches;
    // The shorter side counts, so turning the screen keeps the density. 640x960 on a phone gives
    // 640 / 2.4, rounded to 267.
    const double dpi = std::round(std::min(width, height) / inchesAcross);
    device.displayDpi = dpi;
    // Divided by the rounded density, so that pixels, inches and dpi agree: 640 / 267 is about
    // 2.397.
    device.displayWidthInches = width / dpi;
    device.displayHeightInches = height / dpi;

    const auto& build = qv::buildSettings();
    device.appName = build.appName;
    device.appVersion = build.version;
    device.appVersionCode = build.versionCode;
    return device;
}

}  // namespace desktop
