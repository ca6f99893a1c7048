#pragma once

#include <string>
#include <string_view>

#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// A backend that takes named events and purchases.
class AnalyticsModule {
public:
    virtual ~AnalyticsModule() = default;

    virtual std::string_view name() const = 0;

    /// The parameters are a flat record, or null.
    virtual void track(const std::string& eventName, const Json& parameters) = 0;

    virtual void logPurchase(const std::string& productId, double price,
                             const std::string& currencyCode, const Json& extraParameters) = 0;
};

}  // namespace qv
