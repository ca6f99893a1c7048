/*
 * Notes the hits of two analytics clients, the native tracker and the web client. Both shape their
 * events, timings and social hits with the same three functions, so a hit has the same fields in
 * the journal whichever client sent it, under different service and call names. Settings such as
 * the sample rate are noted but not applied. The one piece of state is the tracker's dry-run flag.
 */
#include "desktop/standins/analytics/AnalyticsStandIns.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/native/AnalyticsTracker.hpp"
#include "engine/native/WebAnalyticsClient.hpp"

namespace desktop {

using namespace engine;

namespace {

// An absent label or value is noted as null and not left out: "shop", "open", no label and 2 give
// a null "label" and a "value" of 2.
Json eventArgs(const std::string& category, const std::string& action,
               const std::optional<std::string>& label, std::optional<double> value) {
    return {{"category", category},
            {"action", action},
            {"label", orNull(label)},
            {"value", orNull(value)}};
}

// Takes the category before the value, as sendTimingHit does. WebAnalyticsStandIn::timing receives
// them the other way round.
Json timingArgs(const std::string& category, double value, const std::optional<std::string>& name,
                const std::optional<std::string>& label) {
    return {
        {"category", category}, {"value", value}, {"name", orNull(name)}, {"label", orNull(label)}};
}

// The network and the action are both plain strings, so the compiler won't notice if a caller
// swaps them.
Json socialArgs(const std::string& network, const std::string& action,
                const std::optional<std::string>& target) {
    return {{"network", network}, {"action", action}, {"target", orNull(target)}};
}

class TrackerStandIn : public Noting<AnalyticsTracker> {
public:
    TrackerStandIn() : Noting("analytics") {}

    // The argument is dropped, and the note tells only that the call was made.
    void newTracker(Text) override { note("newTracker"); }
    void setScreenName(Text screenName) override { note("setScreenName", {{"name", screenName}}); }
    void sendViewHit() override { note("sendViewHit"); }
    void dispatchLocalHits() override { note("dispatchLocalHits"); }
    // Gives back what setDryRun last stored, and false before that; it never returns nullopt.
    // Reading the flag is not noted.
    std::optional<bool> isDryRunEnabled() override { return dryRun_; }
    // The choice is noted and not acted on: hits sent after an opt-out still appear in the
    // journal.
    void setAppOptOut(bool optOut) override { note("setAppOptOut", {{"optOut", optOut}}); }
    // No hits are left out to match the rate. At 10 percent each one is still noted.
    void setSampleRate(double percent) override { note("setSampleRate", {{"rate", percent}}); }

    void setDryRun(bool enabled) override {
        // Kept only for isDryRunEnabled. Hits are noted alike whether the flag is on or off.
        dryRun_ = enabled;
        note("setDryRun", {{"enabled", enabled}});
    }

    // Starts no timer, as each hit is noted at once and none waits to be dispatched.
    void setLocalDispatchPeriod(double seconds) override {
        note("setLocalDispatchPeriod", {{"seconds", seconds}});
    }

    void setSessionTimeout(double timeout) override {
        note("setSessionTimeout", {{"timeout", timeout}});
    }

    void sendSocialHit(Text network, Text action, OptionalText target) override {
        note("sendSocialHit", socialArgs(network, action, target));
    }

    void sendTimingHit(Text category, double value, OptionalText name,
                       OptionalText label) override {
        note("sendTimingHit", timingArgs(category, value, name, label));
    }

    void sendEventHit(Text category, Text action, OptionalText label,
                      std::optional<double> value) override {
        note("sendEventHit", eventArgs(category, action, label, value));
    }

    // Uses the fields of purchaseArgs, so purchases look the same here as in the notes of the app
    // tracker and the app events.
    void sendPurchaseHit(Text productId, double price, Text currencyCode) override {
        note("sendPurchaseHit", purchaseArgs(productId, price, currencyCode));
    }

    void sendErrorHit(Text description) override {
        note("sendErrorHit", {{"description", description}});
    }

private:
    bool dryRun_ = false;
};

class WebAnalyticsStandIn : public Noting<WebAnalyticsClient> {
public:
    WebAnalyticsStandIn() : Noting("webAnalytics") {}

    // Picks the fields one by one, so a field added to Params stays out of the journal until it is
    // named here.
    void init(const Params& params) override {
        note("init", {{"appName", params.appName},
                      {"appVersion", params.appVersion},
                      {"clientId", orNull(params.clientId)}});
    }

    void enterScreen(Text name) override { note("enterScreen", {{"name", name}}); }

    // The target comes before the action in this interface and after it in socialArgs, hence the
    // changed order in the call.
    void social(Text network, OptionalText target, Text action) override {
        note("social", socialArgs(network, action, target));
    }

    void timing(double value, Text category, OptionalText name, OptionalText label) override {
        note("timing", timingArgs(category, value, name, label));
    }

    void event(Text category, Text action, OptionalText label,
               std::optional<double> value) override {
        note("event", eventArgs(category, action, label, value));
    }

    // A fatal exception is only noted as such, and the app runs on.
    void exception(Text description, bool fatal) override {
        note("exception", {{"description", description}, {"fatal", fatal}});
    }
};

}  // namespace

void addTrackerStandIns(Plugins& plugins) {
    plugins.add(AnalyticsTracker::kName, std::make_shared<TrackerStandIn>());
    plugins.add(WebAnalyticsClient::kName, std::make_shared<WebAnalyticsStandIn>());
}

}  // namespace desktop
