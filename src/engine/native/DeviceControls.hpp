#pragma once

#include <string>

namespace engine {

/// What the application can ask of the device around it. Without a host nothing happens.
class DeviceControls {
public:
    virtual ~DeviceControls() = default;

    /// Hands a link to the browser or to the application that owns its scheme. False when nothing
    /// took it.
    virtual bool openUrl(const std::string& /*url*/) { return false; }

    /// The number on the application's icon; 0 clears it.
    virtual void setBadge(int /*number*/) {}

    virtual void vibrate() {}
    virtual void setStatusBarHidden(bool /*hidden*/) {}

    /// Keeps the screen from dimming and locking.
    virtual void setKeepAwake(bool /*awake*/) {}

    /// Hides the system bars until a swipe shows them for a moment.
    virtual void requestImmersiveMode() {}
};

}  // namespace engine
