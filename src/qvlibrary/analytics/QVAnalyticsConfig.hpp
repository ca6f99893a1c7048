#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv {

/// A game's analytics accounts. A service that it leaves out is not started.
struct QVAnalyticsConfig {
    using ByStore = std::map<Store, std::string>;
    using IntervalByCredit = std::map<std::string, Millis>;

    struct OmniataKeys {
        ByStore development;
        ByStore production;
    };

    ByStore flurry;
    ByStore propertyId;
    std::optional<std::string> url;  ///< Of the sampling document.

    std::optional<OmniataKeys> omniataApiKey;
    std::string omniataOrganisation;

    /// The domains under which the organisation has its hosts, for the simulator's adapter.
    std::string omniataEventDomain;
    std::string omniataChannelDomain;

    std::string appTrackerKey;

    // The event service's keys as the first version of the analytics reads them.
    std::optional<std::string> android;
    std::optional<std::string> iOS;
    std::optional<std::string> amazon;

    /// The least time between two logged changes of a credit: one for all, or each credit's own.
    std::variant<Millis, IntervalByCredit> creditChangedLogInterval;
};

}  // namespace qv
