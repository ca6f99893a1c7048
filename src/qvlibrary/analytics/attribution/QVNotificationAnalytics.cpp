/*
 * Stores the time at which the application is suspended or exits, and reads it back when a
 * notification arrives to label the hit with the days away. An open event starts a short timer
 * that clears the stored time, so a notification has to be reported before it fires to get the
 * label. Links are reported straight from the open event, without that label.
 */
#include "qvlibrary/analytics/attribution/QVNotificationAnalytics.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/NamedEvents.hpp"
#include "engine/base/Numbers.hpp"
#include "engine/base/Random.hpp"
#include "engine/native/NotificationEvent.hpp"
#include "engine/net/Url.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

constexpr const char* kLastClosedAppTime = "kLastClosedAppTime";
constexpr const char* kOpenedVia = "Opened app via : ";

/// The notification that opened the application comes within this time of the open event.
constexpr Millis kNotificationDelay = 100ms;

std::optional<double> lastCloseTime() {
    return require<QVSettings>().readAs(kLastClosedAppTime, asNumber);
}

std::optional<std::string> daysAwayLabel() {
    const auto closed = lastCloseTime();
    if (!closed) return std::nullopt;
    // 60 hours give 2.5 days, hence "Days Away: 02". A stored time ahead of the clock gives a
    // negative count and no label.
    const double days = std::floor((wallTime() - Seconds(*closed)) / 24h);
    if (days < 0) return std::nullopt;
    return fmt::format("Days Away: {:02.0f}", days);
}

void reportNotification(const Json& event) {
    const auto type = asText(field(event, "type"));
    if (type != "local" && type != "remote") return;
    const bool local = type == "local";

    // The random part tells apart two notifications reported in the same second.
    Json parameters = {{"is_local", local ? 1 : 0},
                       {"notification_id", fmt::format("{}-{}", epochSeconds(),
                                                       formatNumber(require<Random>().uniform()))}};
    std::string name = local ? "Unknown" : "Push Notification";
    if (const Json& pretty = field(field(event, "custom"), "pretty"); !pretty.is_null()) {
        // The hit needs text, so a value of another type is written out as JSON. The event takes
        // numbers and booleans as they are, but a record or list only as that text, because event
        // parameters must be flat.
        name = asText(pretty).value_or(toJsonText(pretty));
        parameters["notification_type"] = pretty.is_structured() ? Json(name) : pretty;
    }
    analytics().logEvent("qv_notifications_clicked", parameters);
    analytics().sendEventHit("QV-Notifications", kOpenedVia + name, daysAwayLabel());
}

void reportLink(const std::string& url) {
    // The link's parameters are escaped JSON. If they do not parse, the open is still reported, as
    // "Unknown".
    const Json link = parseJson(urlUnescape(parseUrl(url).params.value_or(""))).value_or(nullptr);
    const auto appName = asText(field(field(field(link, "contents"), "data"), "appName"));
    analytics().sendEventHit("QV-Cross Promotion", kOpenedVia + appName.value_or("Unknown"));
}

}  // namespace

void QVNotificationAnalytics::init() {
    listeners_ += require<NamedEvents>().listen(kNotificationEvent, [](const Json& event) {
        reportNotification(event);
        return Json();
    });
    listeners_ +=
        require<Application>().system.listen([this](const SystemEvent& event) { system(event); });
}

void QVNotificationAnalytics::system(const SystemEvent& event) {
    using enum SystemEvent::Type;
    if (event.type == open) {
        forgetCloseTime_ = Timer(kNotificationDelay,
                                 [] { require<QVSettings>().write(kLastClosedAppTime, nullptr); });
        if (!event.url.empty()) reportLink(event.url);
    } else if ((event.type == suspend || event.type == exit) && !lastCloseTime()) {
        // Just the first of suspend and exit writes: a suspend at 1000 followed by an exit at 1060
        // keeps 1000.
        require<QVSettings>().write(kLastClosedAppTime, epochSeconds());
    }
}

}  // namespace qv
