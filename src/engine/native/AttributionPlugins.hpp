#pragma once

#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

/// The services that tell where an install came from.
namespace engine {

class AppTrackerPlugin : public Plugin {
public:
    static constexpr const char* kName = "QVNAppTracker";

    virtual void init(const std::string& developerKey, const std::string& appStoreId) = 0;
    virtual bool logPurchase(const std::string& productId, double price,
                             const std::string& currencyCode) = 0;
};

class InstallReferrerPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.qvninstallreferrer";

    /// The named event that answers a request, with the referrer in its field "query".
    static constexpr const char* kEvent = "QVInstallReferrer";

    virtual void request() = 0;
};

/// Tells the social network of the install.
class InstallRegistrationPlugin : public Plugin {
public:
    static constexpr const char* kName = "QVNFacebook";

    virtual void registerInstall(const std::optional<std::string>& appId) = 0;
};

}  // namespace engine
