#pragma once

#include "engine/native/NativeInfoPlugin.hpp"

namespace desktop {

/// A device with no other applications on it, and with the advertising id of a player who has
/// opted out of tracking.
class NativeInfoStandIn : public engine::NativeInfoPlugin {
public:
    std::string getUserAgent() override;
    std::optional<std::string> getAdvertisingId() override;
    std::optional<std::string> getDeviceId() override;
    bool hasAppInstalled(const std::string& app) override;
};

}  // namespace desktop
