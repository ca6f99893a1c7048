/*
 * Prints each tracker call to the console under one prefix and sends nothing. The calls keep no
 * state, so a setting such as the sample rate or the opt-out has no effect on the calls that
 * follow it.
 */
#include "qvlibrary/analytics/backends/DummyQVGoogleAnalytics.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Numbers.hpp"

namespace qv {
namespace {

// The format string is checked against its arguments at compile time. The prefix is joined on
// after formatting, so it is never read as part of the format.
template <class... Args>
void say(fmt::format_string<Args...> format, Args&&... args) {
    printText("QVAnalytics :: debug :: " + fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace

void DummyQVGoogleAnalytics::newTracker(Text propertyId) {
    say("Creating new tracker with id: {}", propertyId);
}

void DummyQVGoogleAnalytics::setScreenName(Text screenName) {
    say("Setting screen name: {}", screenName);
}

void DummyQVGoogleAnalytics::sendViewHit() {
    say("Sending view hit");
}

void DummyQVGoogleAnalytics::dispatchLocalHits() {
    say("Dispatching local hits");
}

// The answer is true even after setDryRun(false), which just prints.
std::optional<bool> DummyQVGoogleAnalytics::isDryRunEnabled() {
    say("Is dry run enabled ? yes");
    return true;
}

void DummyQVGoogleAnalytics::setDryRun(bool enabled) {
    say("Setting dry run to {}", enabled);
}

void DummyQVGoogleAnalytics::setLocalDispatchPeriod(double seconds) {
    say("Setting dispatch period: {}", formatNumber(seconds));
}

void DummyQVGoogleAnalytics::setAppOptOut(bool optOut) {
    say("Setting opt out to {}", optOut);
}

void DummyQVGoogleAnalytics::setSampleRate(double percent) {
    say("Setting sample rate to {}", formatNumber(percent));
}

void DummyQVGoogleAnalytics::sendSocialHit(Text network, Text action, OptionalText target) {
    say("Sending social hit - {} {} {}", network, action, target.value_or(""));
}

void DummyQVGoogleAnalytics::sendTimingHit(Text category, double value, OptionalText name,
                                           OptionalText label) {
    say("Sending timing hit - {} {} {} {}", category, formatNumber(value), name.value_or(""),
        label.value_or(""));
}

// An absent label or value prints as empty text, but the space around it stays: category Shop,
// action Buy, no label and a value of 3 leave two spaces between Buy and 3. An absent value can so
// be told from a value of 0, which is printed.
void DummyQVGoogleAnalytics::sendEventHit(Text category, Text action, OptionalText label,
                                          std::optional<double> value) {
    say("Sending event hit - {} {} {} {}", category, action, label.value_or(""),
        value ? formatNumber(*value) : "");
}

void DummyQVGoogleAnalytics::sendPurchaseHit(Text productId, double price, Text currencyCode) {
    say("Sending purchase hit: {} - {} {}", productId, formatNumber(price), currencyCode);
}

void DummyQVGoogleAnalytics::sendErrorHit(Text description) {
    say("Sending error hit: {}", description);
}

}  // namespace qv
