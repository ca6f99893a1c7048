#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/native/Plugins.hpp"

namespace engine {

/// What only native code knows of the device. An operation that it does not offer gives nothing.
class NativeInfoPlugin : public Plugin {
public:
    static constexpr const char* kName = "QVNNativeInfo";

    /// Empty when unknown.
    virtual std::string getUserAgent() { return {}; }

    virtual std::optional<std::string> getAdvertisingId() { return std::nullopt; }
    virtual std::optional<std::string> getDeviceId() { return std::nullopt; }
    virtual std::optional<Vec2> convertEnginePointToNative(Vec2) { return std::nullopt; }

    /// Takes a bundle identifier or a URL scheme.
    virtual bool hasAppInstalled(const std::string&) { return false; }
};

}  // namespace engine
