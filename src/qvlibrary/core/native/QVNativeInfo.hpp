#pragma once

#include "engine/native/NativeInfoPlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The front of the native device-information module, with fallbacks for a build without it.
class QVNativeInfo {
public:
    QVNativeInfo();

    std::string getUserAgent() const;
    std::optional<std::string> getAdvertisingId() const;
    std::optional<std::string> getDeviceId() const;

    /// Takes a bundle identifier or a URL scheme.
    bool hasAppInstalled(const std::string& app) const;

    /// The horizontal and vertical factors between content units and native pixels.
    static Vec2 calculateEngineToNativeScale();

    static Size convertEngineSizeToNative(Size size);
    Vec2 convertEnginePointToNative(Vec2 point) const;

private:
    Ref<NativeInfoPlugin> module_;
};

}  // namespace qv
