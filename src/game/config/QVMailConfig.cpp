/*
 * Prepares the feedback mail, an HTML body that leaves room for the player's words and then lists
 * facts about the app and device. Everything is read once, when `QVMailConfig` is constructed, so
 * the app settings, build settings and `DeviceInfo` must be in place by then.
 */
#include "game/config/QVMailConfig.hpp"

#include <fmt/format.h>

#include "engine/base/AppSettings.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace game {
namespace {

/// Android's name for the bucket that the display falls in.
std::string densityName(const DeviceInfo& device) {
    // Upper bounds, exclusive and in rising order, since the first one above the density wins: 160
    // gives "mdpi", while exactly 200 gives "hdpi" and 560 or more falls through to "xxxhdpi".
    constexpr std::pair<double, const char*> kDensities[] = {
        {140, "ldpi"}, {200, "mdpi"}, {280, "hdpi"}, {400, "xhdpi"}, {560, "xxhdpi"}};
    if (!device.displayDpi) return "";
    for (const auto& [below, name] : kDensities) {
        if (*device.displayDpi < below) return name;
    }
    return "xxxhdpi";
}

std::string feedbackBody() {
    const auto& device = require<DeviceInfo>();
    const bool android = platform().android;
    const std::pair<const char*, std::string> facts[] = {
        {"App name", device.appName},
        {"App Version", buildSettings().version},
        {"Device Model", device.model},
        {"Device Architecture", device.architecture},
        {"Platform Name", device.platformName},
        {"Platform Version", device.platformVersion},
        {"App Version Code", android ? std::to_string(device.appVersionCode) : ""},
        {"Display Density Name", android ? densityName(device) : ""}};

    std::string body =
        "<html><head></head><body>Help us by sending your feedback.<br><br><br><br><br>"
        "System Info<br><br>";
    for (const auto& [name, value] : facts) {
        // An empty value becomes "-", which is how the two Android facts look on other platforms.
        body += fmt::format("{}: {}<br>", name, value.empty() ? "-" : value);
    }
    return body + "<br></body></html>";
}

}  // namespace

QVMailConfig::QVMailConfig()
    : Feedback{.to = require<AppSettings>().text("ids.feedbackAddress"),
               .subject = "Template 5 - Feedback Mail",
               .body = feedbackBody(),
               .isBodyHtml = true} {}

}  // namespace game
