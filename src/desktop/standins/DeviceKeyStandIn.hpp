#pragma once

#include "engine/native/DeviceKeyPlugin.hpp"

namespace desktop {

/// Makes the key when it is first needed, and keeps it among the caches, in a folder that only its
/// owner may open.
class DeviceKeyStandIn : public engine::DeviceKeyPlugin {
public:
    std::optional<std::string> key() override;
};

}  // namespace desktop
