/*
 * Adds four event plugins whose calls end as entries in the journal. Parameters that arrive as
 * text go through decoded first, so that the journal holds them as structured JSON where it can.
 * Two calls, fetchDeferredAppLink and channel, also owe their caller an answer and post it to
 * Frames, so it comes after they have returned.
 */
#include "desktop/standins/analytics/AnalyticsStandIns.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/EventPlugins.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {

using namespace engine;

namespace {

using Text = const std::string&;

// Text that isn't valid JSON is kept as a JSON string and not dropped: {"level":3} becomes an
// object, while level=3 stays as it is.
Json decoded(Text parameters) {
    return parseJson(parameters).value_or(parameters);
}

class FlurryStandIn : public Noting<FlurryPlugin> {
public:
    FlurryStandIn() : Noting("flurry") {}

    // The argument is left unnamed and out of the note.
    void init(Text) override { note("init"); }
    void logEvent(Text name, const Json& parameters) override {
        note("logEvent", {{"name", name}, {"parameters", parameters}});
    }
};

class AppEventsStandIn : public Noting<AppEventsPlugin> {
public:
    AppEventsStandIn() : Noting("appEvents") {}

    void init() override { note("init"); }

    void logPurchase(Text productId, double price, Text currencyCode) override {
        note("logPurchase", purchaseArgs(productId, price, currencyCode));
    }

    void fetchDeferredAppLink(std::function<void(const AppLink&)> callback) override {
        note("fetchDeferredAppLink");
        // The posted task owns the callback, so the caller needn't keep it. It receives a default
        // AppLink, and an empty callback is passed over.
        require<Frames>().post(
            [callback = std::move(callback)] { callIfSet(callback, AppLink{}); });
    }

    void track(Text eventName, Text parameters) override {
        note("track", {{"name", eventName}, {"parameters", decoded(parameters)}});
    }
};

class FirebaseAnalyticsStandIn : public Noting<FirebaseAnalyticsPlugin> {
public:
    FirebaseAnalyticsStandIn() : Noting("firebaseAnalytics") {}

    void init() override { note("init"); }
    void setUserId(Text userId) override { note("setUserId", {{"userId", userId}}); }

    // The values are JSON already and need no decoding, unlike those of AppEventsStandIn::track.
    void logEvent(Text name, const Json& values) override {
        note("logEvent", {{"name", name}, {"parameters", values}});
    }

    void setUserProperty(Text key, const Json& value) override {
        note("setUserProperty", {{"key", key}, {"value", value}});
    }
};

class OmniataStandIn : public Noting<OmniataPlugin> {
public:
    OmniataStandIn() : Noting("omniata") {}

    // The first argument is left out of the note, while the user and the organisation are written
    // down.
    void init(Text, Text userId, Text organisation) override {
        note("init", {{"userId", userId}, {"organisation", organisation}});
    }

    void track(Text eventName, Text parameters) override {
        note("track", {{"name", eventName}, {"parameters", decoded(parameters)}});
    }

    void trackLoad(Text parameters) override {
        note("trackLoad", {{"parameters", decoded(parameters)}});
    }

    void trackRevenue(double price, Text currencyCode, Text parameters) override {
        // The price and currency stand beside the parameters and are not merged into them, so a
        // "price" among the parameters can't overwrite this one.
        note("trackRevenue", {{"price", price},
                              {"currencyCode", currencyCode},
                              {"parameters", decoded(parameters)}});
    }

    void channel(int channelId) override {
        note("channel", {{"channelId", channelId}});
        // Copies the callback as it is at this moment. A later setChannelCallback doesn't change
        // who gets this answer, and the task doesn't need this object to be alive. The answer is
        // nullopt whatever the channel's id.
        require<Frames>().post([callback = callback_] { callIfSet(callback, std::nullopt); });
    }

    void setChannelCallback(ChannelCallback callback) override { callback_ = std::move(callback); }
    // Notes that the call was made, but not its argument.
    void enablePushNotifications(Text) override { note("enablePushNotifications"); }

private:
    // A single callback serves all channel ids. Until it is set, channel notes the call and its
    // answer reaches no one.
    ChannelCallback callback_;
};

}  // namespace

void addEventStandIns(Plugins& plugins) {
    plugins.add(FlurryPlugin::kName, std::make_shared<FlurryStandIn>());
    plugins.add(AppEventsPlugin::kName, std::make_shared<AppEventsStandIn>());
    plugins.add(FirebaseAnalyticsPlugin::kName, std::make_shared<FirebaseAnalyticsStandIn>());
    plugins.add(OmniataPlugin::kName, std::make_shared<OmniataStandIn>());
}

}  // namespace desktop
