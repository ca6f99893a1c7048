#include "qvlibrary/core/native/QVNativeInfo.hpp"

#include "engine/base/Console.hpp"
#include "engine/display/Screen.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/device/QVScreenDimensions.hpp"

namespace qv {
namespace {

constexpr const char* kAndroidUserAgent =
    "Mozilla/5.0 (Linux; U; Android 2.2; en-us; Nexus One Build/FRF91) AppleWebKit/533.1 (KHTML, "
    "like Gecko) Version/4.0 Mobile Safari/533.1";
constexpr const char* kIPhoneUserAgent =
    "Mozilla/5.0 (iPhone; U; CPU iPhone OS 4_2 like Mac OS X; en) AppleWebKit/533.17.9 (KHTML, "
    "like Gecko) Version/5.0.2 Mobile/8F190 Safari/6533.18.5";

constexpr double kRetinaIPadScale = 0.3;
constexpr double kAndroidBaseDpi = 160;

}  // namespace

QVNativeInfo::QVNativeInfo()
    : module_(require<Plugins>().find<NativeInfoPlugin>(NativeInfoPlugin::kName)) {
    if (!module_) printText("Engine Enterprise: QVNNativeInfo missing.");
}

std::string QVNativeInfo::getUserAgent() const {
    if (!module_) return kIPhoneUserAgent;
    if (std::string agent = module_->getUserAgent(); !agent.empty()) return agent;
    return platform().android ? kAndroidUserAgent : kIPhoneUserAgent;
}

std::optional<std::string> QVNativeInfo::getAdvertisingId() const {
    return module_ ? module_->getAdvertisingId() : std::nullopt;
}

std::optional<std::string> QVNativeInfo::getDeviceId() const {
    if (auto id = module_ ? module_->getDeviceId() : std::nullopt) return id;
    if (platform().ios) return require<DeviceInfo>().deviceId;
    return std::nullopt;
}

bool QVNativeInfo::hasAppInstalled(const std::string& app) const {
    return module_ && module_->hasAppInstalled(app);
}

Vec2 QVNativeInfo::calculateEngineToNativeScale() {
    const QVDevices& device = platform();
    const double contentScale = require<Screen>().contentScale();
    double scale = device.tablet || !device.ios ? contentScale : 1;
    if (device.iPad && contentScale < kRetinaIPadScale) scale *= 2;
    if (device.android) {
        scale *= require<DeviceInfo>().displayDpi.value_or(kAndroidBaseDpi) / kAndroidBaseDpi;
    }
    return {scale, scale};
}

Size QVNativeInfo::convertEngineSizeToNative(Size size) {
    if (platform().winphone) return size;
    const Vec2 scale = calculateEngineToNativeScale();
    return {size.width * scale.x, size.height * scale.y};
}

Vec2 QVNativeInfo::convertEnginePointToNative(Vec2 point) const {
    if (const auto native = module_ ? module_->convertEnginePointToNative(point) : std::nullopt) {
        return *native;
    }
    const Vec2 scale = calculateEngineToNativeScale();
    return {(point.x - screenLeft()) / scale.x, (point.y - screenTop()) / scale.y};
}

}  // namespace qv
