#include "qvlibrary/old/QVAnalyticsV1.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Faults.hpp"
#include "engine/base/Numbers.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv::old {
namespace {

std::optional<std::string> keyOfStore() {
    const auto& config = require<QVAnalyticsConfig>();
    if (storeFlags().google) return config.android;
    if (storeFlags().apple) return config.iOS;
    return storeFlags().amazon ? config.amazon : std::nullopt;
}

}  // namespace

QVAnalyticsV1::QVAnalyticsV1() {
    printText("Using old analytics !!!");
    if (platform().ios || platform().android) {
        service_ = require<Plugins>().find<FlurryPlugin>(FlurryPlugin::kName);
    }
    if (const auto key = keyOfStore(); key && service_) service_->init(*key);

    errors_ = require<Faults>().unhandledError.listen([this](const UnhandledError& error) {
        logEvent("engineError", {{"error", error.errorMessage}, {"stackTrace", error.stackTrace}});
        return false;
    });
}

void QVAnalyticsV1::sendEventHit(const std::string& category, const std::string& action,
                                 const std::optional<std::string>& label,
                                 std::optional<double> value) const {
    std::string name = category + "-" + action;
    if (label) name += "-" + *label;
    if (value) name += "-" + formatNumber(*value);
    logEvent(name);
}

void QVAnalyticsV1::logEvent(const std::string& name, const Json& parameters) const {
    if (configQV().debug) {
        printText(name);
        printTable(parameters);
    } else if (!trySending(name, parameters)) {
        trySending("analyticsError", {{"event", name}});
    }
}

/// A failure is not raised as an unhandled error, which would only come back here.
bool QVAnalyticsV1::trySending(const std::string& name, const Json& parameters) const {
    try {
        if (service_) service_->logEvent(name, parameters);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace qv::old
