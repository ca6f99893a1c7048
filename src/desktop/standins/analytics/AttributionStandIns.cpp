/*
 * Adds three attribution plugins that note their calls in the journal through Noting, each under
 * its own service name. For the app tracker and the install registration the call ends there. The
 * install referrer also owes an answer, which it posts to Frames and dispatches through
 * NamedEvents.
 */
#include "desktop/standins/analytics/AnalyticsStandIns.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/base/NamedEvents.hpp"
#include "engine/native/AttributionPlugins.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {

using namespace engine;

namespace {

using Text = const std::string&;

class AppTrackerStandIn : public Noting<AppTrackerPlugin> {
public:
    AppTrackerStandIn() : Noting("appTracker") {}

    void init(Text, Text appStoreId) override { note("init", {{"appStoreId", appStoreId}}); }

    // Returns true for whatever purchase it is given, since nothing here can refuse one.
    bool logPurchase(Text productId, double price, Text currencyCode) override {
        note("logPurchase", purchaseArgs(productId, price, currencyCode));
        return true;
    }
};

class InstallReferrerStandIn : public Noting<InstallReferrerPlugin> {
public:
    InstallReferrerStandIn() : Noting("installReferrer") {}

    void request() override {
        note("request");
        // The answer is posted so that it comes after request has returned. A listener added
        // straight after the call still hears it.
        require<Frames>().post([] {
            require<NamedEvents>().dispatch(kEvent, {{"name", kEvent}, {"query", ""}});
        });
    }
};

class InstallRegistrationStandIn : public Noting<InstallRegistrationPlugin> {
public:
    InstallRegistrationStandIn() : Noting("installRegistration") {}

    void registerInstall(const std::optional<std::string>& appId) override {
        // An absent id is noted as null, so the entry has its "appId" field either way.
        note("registerInstall", {{"appId", orNull(appId)}});
    }
};

}  // namespace

void addAttributionStandIns(Plugins& plugins) {
    plugins.add(AppTrackerPlugin::kName, std::make_shared<AppTrackerStandIn>());
    plugins.add(InstallReferrerPlugin::kName, std::make_shared<InstallReferrerStandIn>());
    plugins.add(InstallRegistrationPlugin::kName, std::make_shared<InstallRegistrationStandIn>());
}

}  // namespace desktop
