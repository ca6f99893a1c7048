#pragma once

#include <optional>
#include <string>

namespace engine {

/// What the device says of itself. The defaults are those of a recent Android phone.
struct DeviceInfo {
    std::string platformName = "Android";
    std::string platformVersion = "13";
    std::string model = "Phone";
    std::string manufacturer = "Generic";
    std::string architecture = "ARM64";
    bool simulator = false;
    std::string deviceId = "0000000000000000";
    std::string appName;
    std::string appVersion;
    int appVersionCode = 1;
    std::optional<int> androidApiLevel = 33;
    std::optional<double> displayWidthInches = 2.4;
    std::optional<double> displayHeightInches = 3.6;
    std::optional<double> displayDpi = 267;
    std::string language = "en";
    std::string country = "US";
    std::string localeIdentifier = "en_US";
};

}  // namespace engine
