#pragma once

#include <map>
#include <optional>
#include <string>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"

namespace qv {

/// A game's analytics accounts. A service that it leaves out is not started.
struct QVAnalyticsConfig {
    using ByStore = std::map<Store, std::string>;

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

    /// The least time between two logged changes of a credit, unless it has one of its own below.
    std::optional<Millis> creditChangedLogInterval;
    std::map<std::string, Millis> creditChangedLogIntervals;

    Millis logIntervalOf(const std::string& credit) const {
        const auto own = creditChangedLogIntervals.find(credit);
        if (own != creditChangedLogIntervals.end()) return own->second;
        return creditChangedLogInterval.value_or(0ms);
    }
};

}  // namespace qv
