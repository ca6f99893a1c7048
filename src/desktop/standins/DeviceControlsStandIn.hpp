#pragma once

#include "engine/native/DeviceControls.hpp"

namespace desktop {

/// Notes what is asked of the device. A link is shown to the player, and not followed.
class DeviceControlsStandIn : public engine::DeviceControls {
public:
    bool openUrl(const std::string& url) override;
    void setBadge(int number) override;
    void vibrate() override;
    void setStatusBarHidden(bool hidden) override;
    void setKeepAwake(bool awake) override;
    void requestImmersiveMode() override;
};

}  // namespace desktop
