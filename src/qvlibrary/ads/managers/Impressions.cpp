/*
 * Logs full-screen ads and their clicks, and copies the id of the latest ad to the native key
 * store. begin clears the clicked mark and stores a new id, so a mark that is found later belongs
 * to that id. logRememberedClick reads both back, logs the click and clears the mark.
 */
#include "qvlibrary/ads/managers/Impressions.hpp"

#include "engine/native/QVNPersistence.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/native/QVNativePluginLoader.hpp"

namespace qv {
namespace {

using OptionalText = std::optional<std::string>;

class KeyStore {
public:
    OptionalText retrieve(const std::string& key) const {
        return plugin_.call("retrieveKey", &QVNPersistence::retrieveKey, key);
    }

    void store(const std::string& key, const OptionalText& value) const {
        plugin_.call("storeKey", &QVNPersistence::storeKey, key, value);
    }

private:
    NativePlugin<QVNPersistence> plugin_ =
        QVNativePluginLoader::loadPlugin<QVNPersistence>({QVNPersistence::kName});
};

// Without an id, as when click comes before the first begin, the event is logged with no
// impression parameter.
void logClick(const OptionalText& impressionId) {
    Json parameters = Json::object();
    if (impressionId) parameters["qv_impression_id"] = *impressionId;
    analytics().logEvent("qv_ads_impression_clicked", parameters);
}

}  // namespace

Impressions::Impressions(AdType type) : type_(type) {
    require<KeyStore>();
}

std::string Impressions::begin(const AdNetworkModule& network, Json parameters) {
    lastId_ = QVAnalytics::generateUniqueString();
    const auto& keys = require<KeyStore>();
    // Cleared before the new id is stored. In the other order, a stop between the two calls would
    // leave the new id with the click of the ad before.
    keys.store(QVNPersistence::kImpressionClicked, std::nullopt);
    keys.store(QVNPersistence::kImpressionUniqueId, lastId_);

    // Written over the caller's parameters, so these values win where names collide.
    parameters["qv_ad_network"] = network.name();
    parameters["qv_ad_type"] = toText(type_);
    parameters["qv_ad_session_order"] = ++sessionTotal_;
    parameters["qv_impression_id"] = *lastId_;
    analytics().logEvent("qv_ads_impression", parameters);
    return *lastId_;
}

void Impressions::click() const {
    logClick(lastId_);
}

void Impressions::logRememberedClick() {
    const auto& keys = require<KeyStore>();
    const auto id = keys.retrieve(QVNPersistence::kImpressionUniqueId);
    // Only the presence of the mark counts, not its value.
    if (!id || !keys.retrieve(QVNPersistence::kImpressionClicked)) return;
    logClick(id);
    keys.store(QVNPersistence::kImpressionClicked, std::nullopt);
}

}  // namespace qv
