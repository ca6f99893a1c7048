/*
 * Records what analytics would send. A recorder, added as a tracker plugin, turns event hits into
 * text, and the log itself joins as a module for events and purchases; both are in place before
 * the constructor starts the collecting of hits.
 */
#include "support/AnalyticsLog.hpp"

#include "engine/base/Numbers.hpp"
#include "engine/native/AnalyticsTracker.hpp"

namespace support {

using namespace qv;

namespace {

class HitRecorder : public AnalyticsTracker {
public:
    // Shares the list with AnalyticsLog, whose takeHits() empties what is filled here.
    explicit HitRecorder(Ref<std::vector<std::string>> hits) : hits_(std::move(hits)) {}

    void sendEventHit(Text category, Text action, OptionalText label,
                      std::optional<double> value) override {
        std::string hit = category + "|" + action;
        if (label) hit += "|" + *label;
        if (value) hit += "|" + formatNumber(*value);
        hits_->push_back(std::move(hit));
    }

private:
    Ref<std::vector<std::string>> hits_;
};

}  // namespace

AnalyticsLog::AnalyticsLog() {
    require<Plugins>().add(AnalyticsTracker::kName, std::make_shared<HitRecorder>(hits_));
    registration_ = analytics().addModule(*this);
    analytics().initCollectingHits();
}

void AnalyticsLog::track(const std::string& eventName, const Json& parameters) {
    events_.push_back({eventName, parameters});
}

void AnalyticsLog::logPurchase(const std::string& productId, double, const std::string&,
                               const Json&) {
    purchases.push_back(productId);
}

}  // namespace support
