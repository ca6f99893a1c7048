/*
 * Works from enabled_ once it is built: the settings are read in init and written in setEnabled,
 * not at each vibration.
 */
#include "qvlibrary/services/device/QVVibrate.hpp"

#include "engine/native/DeviceControls.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

constexpr char kQVVibrateEnabled[] = "kQVVibrateEnabled";

}  // namespace

bool QVVibrate::init() {
    enabled_ = require<QVSettings>().readBool(kQVVibrateEnabled, true);
    return enabled_;
}

void QVVibrate::setEnabled(bool enabled, bool force) {
    // With force the value is written even if unchanged, such as a default that was not stored
    // yet.
    if (enabled == enabled_ && !force) return;
    enabled_ = enabled;
    require<QVSettings>().write(kQVVibrateEnabled, enabled);
}

void QVVibrate::vibrate() const {
    if (enabled_) require<DeviceControls>().vibrate();
}

}  // namespace qv
