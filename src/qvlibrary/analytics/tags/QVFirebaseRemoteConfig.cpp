/*
 * Answers tag reads through a native plug-in, which is loaded when the build uses the feature
 * "firebase"; otherwise a silent substitute without a plug-in takes its place. hasData_ turns true
 * through a successful init or a later activation, and the tags manager skips this provider until
 * then.
 */
#include "qvlibrary/analytics/tags/QVFirebaseRemoteConfig.hpp"

#include "qvlibrary/analytics/backends/QVFirebaseAnalytics.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"

namespace qv {
namespace {

using Service = RemoteConfigPlugin;

NativePlugin<Service> loadService(bool used) {
    if (used) return QVNativePluginLoader::loadPlugin<Service>({Service::kName});
    return {{.plugin_name = Service::kName, .silent = true}, nullptr};
}

}  // namespace

// plugin_ is built from used_, so used_ has to stay declared before it in the class.
QVFirebaseRemoteConfig::QVFirebaseRemoteConfig()
    : used_(buildSettings().usesFeature("firebase")), plugin_(loadService(used_)) {}

void QVFirebaseRemoteConfig::initGTM() {
    if (configQV().debug) plugin_.call("setDeveloperMode", &Service::setDeveloperMode);
    hasData_ = plugin_.call("init", &Service::init).value_or(false);
}

std::optional<std::string> QVFirebaseRemoteConfig::getString(const std::string& key) {
    return plugin_.call("getString", &Service::getString, key);
}

std::optional<double> QVFirebaseRemoteConfig::getNumber(const std::string& key) {
    return plugin_.call("getNumber", &Service::getNumber, key);
}

std::optional<bool> QVFirebaseRemoteConfig::getBoolean(const std::string& key) {
    return plugin_.call("getBoolean", &Service::getBoolean, key);
}

void QVFirebaseRemoteConfig::fetch(FetchCallback callback) {
    if (plugin_.isSubstitute()) {
        // A fetch has to be answered even with no plug-in behind it, so a failure is posted for
        // the next step.
        answerLater(std::move(callback), false);
    } else {
        plugin_.call("fetch", &Service::fetch, std::move(callback));
    }
}

std::optional<ApplyResult> QVFirebaseRemoteConfig::apply() {
    // With no result, the manager leaves this provider out and logs its status as "default".
    if (!used_) return std::nullopt;
    // A failed activation does not clear hasData_, so values loaded earlier stay readable.
    if (plugin_.call("activateFetched", &Service::activateFetched).value_or(false)) hasData_ = true;
    return ApplyResult{.hadData = hasData_};
}

void QVFirebaseRemoteConfig::pushValue(const std::string& key, const Json& value) {
    if (used_) require<QVFirebaseAnalytics>().setUserProperty(key, value);
}

}  // namespace qv
