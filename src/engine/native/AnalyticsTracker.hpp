#pragma once

#include <optional>
#include <string>

#include "engine/native/Plugins.hpp"

namespace engine {

/// Takes web-analytics hits. The native module is one; this base does nothing with them.
class AnalyticsTracker : public Plugin {
public:
    static constexpr const char* kName = "QVNGoogleAnalytics";

    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    virtual void newTracker(Text /*propertyId*/) {}
    virtual void setScreenName(Text /*screenName*/) {}
    virtual void sendViewHit() {}
    virtual void dispatchLocalHits() {}
    virtual std::optional<bool> isDryRunEnabled() { return std::nullopt; }
    virtual void setDryRun(bool /*enabled*/) {}
    virtual void setLocalDispatchPeriod(double /*seconds*/) {}
    virtual void setAppOptOut(bool /*optOut*/) {}
    virtual void setSampleRate(double /*percent*/) {}
    virtual void setSessionTimeout(double /*timeout*/) {}
    virtual void sendSocialHit(Text /*network*/, Text /*action*/, OptionalText /*target*/) {}
    virtual void sendTimingHit(Text /*category*/, double /*value*/, OptionalText /*name*/,
                               OptionalText /*label*/) {}
    virtual void sendEventHit(Text /*category*/, Text /*action*/, OptionalText /*label*/,
                              std::optional<double> /*value*/) {}
    virtual void sendPurchaseHit(Text /*productId*/, double /*price*/, Text /*currencyCode*/) {}
    virtual void sendErrorHit(Text /*description*/) {}
};

}  // namespace engine
