#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Json.hpp"
#include "engine/native/Plugins.hpp"

/// The analytics services that take named events. Parameters that are texts are JSON records.
namespace engine {

/// Counts sessions by itself once it is started.
class FlurryPlugin : public Plugin {
public:
    static constexpr const char* kName = "analytics";

    virtual void init(const std::string& apiKey) = 0;

    /// Takes a flat record, or null.
    virtual void logEvent(const std::string& name, const Json& parameters) = 0;
};

/// The social network's app events.
class AppEventsPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.facebook.appevents";

    /// The link that led the player to install the application.
    struct AppLink {
        std::optional<std::string> query;
    };

    virtual void init() = 0;
    virtual void logPurchase(const std::string& productId, double price,
                             const std::string& currencyCode) = 0;
    virtual void fetchDeferredAppLink(std::function<void(const AppLink&)> callback) = 0;
    virtual void track(const std::string& eventName, const std::string& parameters) = 0;
};

class FirebaseAnalyticsPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.firebase_analytics";

    virtual void init() = 0;

    /// Takes a flat record, or null.
    virtual void logEvent(const std::string& name, const Json& values) = 0;

    /// Takes a text, a number or null.
    virtual void setUserProperty(const std::string& key, const Json& value) = 0;
    virtual void setUserId(const std::string& userId) = 0;
};

/// The engagement service, which also serves remote values through its channels.
class OmniataPlugin : public Plugin {
public:
    static constexpr const char* kName = "plugin.omniata";

    /// Gets a channel's content as JSON text, or nothing when it has none.
    using ChannelCallback = std::function<void(const std::optional<std::string>& content)>;

    virtual void init(const std::string& apiKey, const std::string& userId,
                      const std::string& organisation) = 0;
    virtual void track(const std::string& eventName, const std::string& parameters) = 0;
    virtual void trackLoad(const std::string& parameters) = 0;
    virtual void trackRevenue(double price, const std::string& currencyCode,
                              const std::string& parameters) = 0;

    /// Answers through the channel callback, in a later step.
    virtual void channel(int channelId) = 0;
    virtual void setChannelCallback(ChannelCallback callback) = 0;
    virtual void enablePushNotifications(const std::string& token) = 0;
};

}  // namespace engine
