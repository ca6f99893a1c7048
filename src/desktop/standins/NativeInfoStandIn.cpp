/*
 * Answers the game's questions about the device, partly from the runtime's `DeviceInfo` and partly
 * with fixed values, and notes each question in the journal before answering it.
 */
#include "desktop/standins/NativeInfoStandIn.hpp"

#include <fmt/format.h>

#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/native/DeviceInfo.hpp"

namespace desktop {

using namespace engine;

std::string NativeInfoStandIn::getUserAgent() {
    require<Journal>().note(kName, "getUserAgent");
    const auto& device = require<DeviceInfo>();
    // Platform name "iOS", version "9.0" and model "iPhone" give "Mozilla/5.0 (iOS 9.0; iPhone)".
    return fmt::format("Mozilla/5.0 ({} {}; {})", device.platformName, device.platformVersion,
                       device.model);
}

std::optional<std::string> NativeInfoStandIn::getAdvertisingId() {
    require<Journal>().note(kName, "getAdvertisingId");
    return "00000000-0000-0000-0000-000000000000";
}

std::optional<std::string> NativeInfoStandIn::getDeviceId() {
    require<Journal>().note(kName, "getDeviceId");
    return require<DeviceInfo>().deviceId;
}

bool NativeInfoStandIn::hasAppInstalled(const std::string& app) {
    require<Journal>().note(kName, "hasAppInstalled", {{"app", app}});
    return false;
}

}  // namespace desktop
