#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/native/AnalyticsTracker.hpp"
#include "engine/native/WebAnalyticsClient.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

namespace SystemInfoWrapper {

/// The Windows phone host's anonymous id of the player; nothing when no host answers.
std::optional<std::string> getAnonId();

}  // namespace SystemInfoWrapper

/// The Windows phone store's tracker. Its client cannot sample, so it makes that draw itself.
class QVGAWrapper : public AnalyticsTracker {
public:
    QVGAWrapper();

    void newTracker(Text propertyId) override;
    void setScreenName(Text screenName) override;
    void setSampleRate(double percent) override;
    void sendSocialHit(Text network, Text action, OptionalText target) override;
    void sendTimingHit(Text category, double value, OptionalText name, OptionalText label) override;
    void sendEventHit(Text category, Text action, OptionalText label,
                      std::optional<double> value) override;
    void sendErrorHit(Text description) override;

private:
    bool sends() const { return client_ && collectingHits_; }

    Ref<WebAnalyticsClient> client_;
    bool collectingHits_ = true;
};

}  // namespace qv
