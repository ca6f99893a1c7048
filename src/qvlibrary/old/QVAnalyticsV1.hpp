#pragma once

#include <nlohmann/json.hpp>

#include "engine/base/Lifetime.hpp"
#include "engine/native/EventPlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv::old {

/// "QVAnalytics-v1": every hit is an event of the event-analytics service, named after its parts.
/// Once it is loaded, unhandled errors are logged too, and whoever finds the event service among
/// the plug-ins finds this version's in its place.
class QVAnalyticsV1 {
public:
    QVAnalyticsV1();
    ~QVAnalyticsV1();
    QVAnalyticsV1(const QVAnalyticsV1&) = delete;
    QVAnalyticsV1& operator=(const QVAnalyticsV1&) = delete;

    /// Logs "category-action-label-value", less what is absent.
    void sendEventHit(const std::string& category, const std::string& action,
                      const std::optional<std::string>& label = {},
                      std::optional<double> value = {}) const;

    void sendSocialHit(const std::string& network, const std::string& action,
                       const std::optional<std::string>& target = {}) const {
        sendEventHit(network, action, target);
    }

    /// A debug build only prints the event. A failure of the service never reaches the caller.
    void logEvent(const std::string& name, const Json& parameters = nullptr) const;

private:
    Ref<Plugin> replaced_;       ///< What the plug-ins held under the service's name.
    Ref<FlurryPlugin> service_;  ///< This version's, over the phone's own where it has one.
    Connection errors_;
};

}  // namespace qv::old
