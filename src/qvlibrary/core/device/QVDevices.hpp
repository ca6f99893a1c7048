#pragma once

#include <string>

#include "engine/native/DeviceInfo.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// What kind of device this is, worked out once from what it says of itself.
struct QVDevices {
    explicit QVDevices(const DeviceInfo& device = require<DeviceInfo>());

    std::string name;  ///< The platform's name in lower case.
    bool android = name == "android";
    bool ios = name == "iphone os";
    bool tvOS = name == "tvos";
    bool win = name == "win";
    bool mac = name == "mac os x";
    bool winphone = name == "winphone";
    bool iPad;
    bool kindle;
    bool tablet;
    bool simulator;
    bool shouldEnableHighP;  ///< Shaders can afford high precision.
    int majorVersion;
};

inline const QVDevices& platform() {
    return require<QVDevices>();
}

}  // namespace qv
