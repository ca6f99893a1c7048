/*
 * Sends the player to another app with a signed record of this one, or to that app's store page if
 * it does not open. The record is stamped by QVDataAuth and packed into a URL on the target's
 * scheme. The overloads that take an id look the app up in the configuration first.
 */
#include "qvlibrary/ads/links/QVInterAppCommunication.hpp"

#include "engine/native/DeviceControls.hpp"
#include "qvlibrary/ads/links/QVURLSchemeHandler.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace qv {

QVInterAppCommunication::QVInterAppCommunication() {
    require<QVURLSchemeHandler>();
}

// The pointer leads into config_.apps, so it holds only as long as that entry does.
const AppRecord* QVInterAppCommunication::find(const std::string& appId) const {
    const auto found = config_.apps.find(appId);
    return found == config_.apps.end() ? nullptr : &found->second;
}

void QVInterAppCommunication::redirectTo(const AppRecord& app, const Json& payload,
                                         StampTypes types) const {
    const QVBuildSettingsInfo& self = buildSettings();
    // The record names the sender, while the scheme below is the target's. "data" is added only
    // for a payload that is not null, so the receiver can tell that none was sent.
    Json record = {{"bundleId", self.bundleId}, {"appName", self.appName}};
    if (!payload.is_null()) record["data"] = payload;
    const std::string url =
        QVURLSchemeHandler::buildURL(app.scheme, QVDataAuth::secureData(record, types));

    // An exception while opening counts as not opened, and so leads to the store as well.
    const bool opened = QVSafeCall::safeCall([&] {
                            return require<DeviceControls>().openUrl(url);
                        }).value_or(false);
    // Logged before the branch, so both outcomes are counted.
    analytics().logEvent("qv_cross",
                         {{"qv_cross_schema", app.scheme}, {"qv_cross_has_app", opened}});
    if (opened) return;
    analytics().sendEventHit("QV-Cross Promotion", "Will open app : " + self.appName);
    QVStoreRedirector::redirect(app.storePage);
}

void QVInterAppCommunication::redirectTo(const std::string& appId, const Json& payload,
                                         StampTypes types) const {
    // An unknown id does nothing and reports nothing to the caller.
    if (const AppRecord* app = find(appId)) redirectTo(*app, payload, types);
}

bool QVInterAppCommunication::isInstalled(const AppRecord& app) const {
    // Goes by the URL scheme alone. redirectTo does not ask this first; it simply tries to open
    // the app.
    return require<QVNativeInfo>().hasAppInstalled(app.scheme);
}

bool QVInterAppCommunication::isInstalled(const std::string& appId) const {
    const AppRecord* app = find(appId);
    // An id that is not configured reads as not installed.
    return app && isInstalled(*app);
}

}  // namespace qv
