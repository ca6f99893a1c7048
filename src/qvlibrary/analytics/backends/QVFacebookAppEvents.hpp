#pragma once

#include "engine/native/EventPlugins.hpp"
#include "qvlibrary/analytics/AnalyticsModule.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {

/// The analytics module of the social network's app events. As it starts it asks for the link that
/// led to the install, and passes that on as a referrer.
class QVFacebookAppEvents : public AnalyticsModule {
public:
    QVFacebookAppEvents();

    std::string_view name() const override { return "facebook_appevents"; }

    /// A debug build sends nothing.
    void track(const std::string& eventName, const Json& parameters) override;

    void logPurchase(const std::string& productId, double price, const std::string& currencyCode,
                     const Json& extraParameters) override;

private:
    NativePlugin<AppEventsPlugin> plugin_;
    Connections registration_;
    Lifetime lifetime_;
};

}  // namespace qv
