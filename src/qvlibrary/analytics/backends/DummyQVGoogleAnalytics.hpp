#pragma once

#include "engine/native/AnalyticsTracker.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A debug build's tracker, which only prints.
class DummyQVGoogleAnalytics : public AnalyticsTracker {
public:
    void newTracker(Text propertyId) override;
    void setScreenName(Text screenName) override;
    void sendViewHit() override;
    void dispatchLocalHits() override;
    std::optional<bool> isDryRunEnabled() override;
    void setDryRun(bool enabled) override;
    void setLocalDispatchPeriod(double seconds) override;
    void setAppOptOut(bool optOut) override;
    void setSampleRate(double percent) override;
    void sendSocialHit(Text network, Text action, OptionalText target) override;
    void sendTimingHit(Text category, double value, OptionalText name, OptionalText label) override;
    void sendEventHit(Text category, Text action, OptionalText label,
                      std::optional<double> value) override;
    void sendPurchaseHit(Text productId, double price, Text currencyCode) override;
    void sendErrorHit(Text description) override;
};

}  // namespace qv
