#pragma once

#include <string>

#include "engine/base/Lifetime.hpp"
#include "engine/native/AttributionPlugins.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The install-attribution tracker, which a debug build does not start.
class QVAppTracker {
public:
    QVAppTracker();

    /// The tracker's answer; false when it was not started.
    bool logPurchase(const std::string& productId, double price,
                     const std::string& currencyCode) const;

private:
    Ref<AppTrackerPlugin> tracker_;
};

}  // namespace qv
