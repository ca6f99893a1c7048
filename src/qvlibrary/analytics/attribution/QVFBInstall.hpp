#pragma once

#include <optional>
#include <string>

#include "engine/native/AttributionPlugins.hpp"
#include "qvlibrary/analytics/NativeModule.hpp"

namespace qv {

/// Tells the social network that the application was installed.
class QVFBInstall {
public:
    /// Takes the application id of the social network's configuration.
    explicit QVFBInstall(std::optional<std::string> appId) : appId_(std::move(appId)) {}

    void registerInstall() const {
        if (module_) module_->registerInstall(appId_);
    }

private:
    std::optional<std::string> appId_;
    Ref<InstallRegistrationPlugin> module_ = findNativeModule<InstallRegistrationPlugin>();
};

}  // namespace qv
