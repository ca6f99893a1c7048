#pragma once

#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// The key with which secrets are sealed before they are saved. It never leaves the device, so it
/// is in no backup.
class DeviceKeyPlugin : public Plugin {
public:
    static constexpr const char* kName = "deviceKey";

    /// The same `kCipherKeySize` bytes in every run; nothing when the device cannot keep any.
    virtual std::optional<std::string> key() = 0;
};

}  // namespace engine
