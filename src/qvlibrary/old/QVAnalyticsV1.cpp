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

/// The event service as this version hands it out: a debug build prints each event instead of
/// sending it, and an event that the service refuses is reported once, as "analyticsError". Where
/// the phone has no service, nothing is sent at all.
class GuardedEvents final : public FlurryPlugin {
public:
    explicit GuardedEvents(Ref<FlurryPlugin> service) : service_(std::move(service)) {}

    void init(const std::string& apiKey) override {
        if (service_) service_->init(apiKey);
    }

    void logEvent(const std::string& name, const Json& parameters) override {
        if (configQV().debug) {
            printText(name);
            printTable(parameters);
        } else if (!trySending(name, parameters)) {
            trySending("analyticsError", {{"event", name}});
        }
    }

private:
    /// A failure is not raised as an unhandled error, which would only come back here.
    bool trySending(const std::string& name, const Json& parameters) const {
        try {
            if (service_) service_->logEvent(name, parameters);
            return true;
        } catch (...) {
            return false;
        }
    }

    Ref<FlurryPlugin> service_;
};

}  // namespace

QVAnalyticsV1::QVAnalyticsV1() {
    printText("Using old analytics !!!");
    auto& plugins = require<Plugins>();
    replaced_ = plugins.find(FlurryPlugin::kName);
    Ref<FlurryPlugin> phones;
    if (platform().ios || platform().android)
        phones = plugins.find<FlurryPlugin>(FlurryPlugin::kName);
    service_ = std::make_shared<GuardedEvents>(phones);
    plugins.add(FlurryPlugin::kName, service_);
    if (const auto key = keyOfStore(); key && phones) service_->init(*key);

    errors_ = require<Faults>().unhandledError.listen([this](const UnhandledError& error) {
        logEvent("engineError", {{"error", error.errorMessage}, {"stackTrace", error.stackTrace}});
        return false;
    });
}

QVAnalyticsV1::~QVAnalyticsV1() {
    if (auto* plugins = findModule<Plugins>()) plugins->add(FlurryPlugin::kName, replaced_);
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
    service_->logEvent(name, parameters);
}

}  // namespace qv::old
