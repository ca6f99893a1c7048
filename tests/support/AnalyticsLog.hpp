#pragma once

#include <string>
#include <vector>

#include "qvlibrary/analytics/QVAnalytics.hpp"

namespace support {

/// What a release build sends through `QVAnalytics`. `require<AnalyticsLog>()` starts analytics in
/// a library test, so it comes before anything that uses them.
class AnalyticsLog : private qv::AnalyticsModule {
public:
    struct Event {
        std::string name;
        qv::Json parameters;
    };

    AnalyticsLog();

    /// The event hits since the last call, as "category|action|label|value", less what is absent.
    std::vector<std::string> takeHits() { return std::exchange(*hits_, {}); }

    std::vector<Event> takeEvents() { return std::exchange(events_, {}); }

    /// The products logged as purchases.
    std::vector<std::string> purchases;

private:
    std::string_view name() const override { return "log"; }
    void track(const std::string& eventName, const qv::Json& parameters) override;
    void logPurchase(const std::string& productId, double, const std::string&,
                     const qv::Json&) override;

    qv::Ref<std::vector<std::string>> hits_ = std::make_shared<std::vector<std::string>>();
    std::vector<Event> events_;
    qv::Connections registration_;
};

}  // namespace support
