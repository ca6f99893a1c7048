/*
 * Starts the attribution plugin with the configured key and passes purchases on to it with
 * shortened product ids.
 */
#include "qvlibrary/analytics/attribution/QVAppTracker.hpp"

#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace qv {
namespace {

constexpr std::size_t kMaxIdLength = 45;

// Removes the bundle id and its dot wherever they occur, then keeps the last 45 characters: under
// com.example.game, com.example.game.coins becomes coins, and 60 remaining characters lose their
// first 15.
std::string shortened(std::string id) {
    const std::string bundle = buildSettings().bundleId + ".";
    for (auto at = id.find(bundle); at != std::string::npos; at = id.find(bundle, at)) {
        id.erase(at, bundle.size());
    }
    return id.size() > kMaxIdLength ? id.substr(id.size() - kMaxIdLength) : id;
}

}  // namespace

QVAppTracker::QVAppTracker() {
    // Returning here leaves the tracker empty, so logPurchase answers false without calling it.
    if (configQV().debug) return;
    tracker_ = require<Plugins>().find<AppTrackerPlugin>(AppTrackerPlugin::kName);
    if (tracker_) tracker_->init(require<QVAnalyticsConfig>().appTrackerKey, configQV().appstoreID);
}

bool QVAppTracker::logPurchase(const std::string& productId, double price,
                               const std::string& currencyCode) const {
    return tracker_ && tracker_->logPurchase(shortened(productId), price, currencyCode);
}

}  // namespace qv
