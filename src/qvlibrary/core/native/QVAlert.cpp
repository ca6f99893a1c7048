/*
 * Decides whether an alert may be shown, with its limits and session count in memory and its total
 * and dates in a database row. Registration must come first in each run, since `displayAlert`
 * ignores an unknown title. The rest period, the session limit and the total are checked before a
 * showing is recorded. A stored count of -1 switches an alert off until it is reset.
 */
#include "qvlibrary/core/native/QVAlert.hpp"

#include "engine/storage/Files.hpp"
#include "engine/time/Clocks.hpp"

namespace qv {
namespace {

bool hasHitLimit(std::int64_t count, int limit) {
    // A limit of 0 means no limit, just as `kNoLimit` does.
    return limit > 0 && count >= limit;
}

}  // namespace

QVAlert::QVAlert() : database_(require<Files>().path("QVAlert.db", Directory::documents)) {
    database_.execute(
        "CREATE TABLE IF NOT EXISTS alerts (title TEXT PRIMARY KEY, timesDisplayed INTEGER, "
        "dontShowBefore INTEGER, lastDisplayed INTEGER)");
}

void QVAlert::addAlert(Alert alert, int timesToDisplay, int timesPerSession) {
    add({std::move(alert), timesToDisplay, timesPerSession});
}

void QVAlert::addTimeControledAlert(Alert alert, int timesToDisplay,
                                    std::chrono::minutes interval) {
    add({.alert = std::move(alert), .timesToDisplay = timesToDisplay, .timeInterval = interval});
}

void QVAlert::add(Registration registration) {
    // The title is copied, because the registration is moved away below.
    const std::string title = registration.alert.title;
    const std::int64_t now = epochSeconds();
    // A row from an earlier run is left as it is. A new one starts its rest now: with 10 minutes,
    // the alert can first show 600 seconds later.
    database_.execute("INSERT OR IGNORE INTO alerts VALUES (?, 0, ?, ?)",
                      {title, now + registration.timeInterval.value_or(0s).count(), now});
    // Registering a title again replaces its limits and starts its session count at 0.
    registry_.insert_or_assign(title, std::move(registration));
}

void QVAlert::displayAlert(const std::string& title) {
    const auto found = registry_.find(title);
    if (found == registry_.end()) return;
    Registration& entry = found->second;
    const std::int64_t now = epochSeconds();
    const std::int64_t count = stored(title, "timesDisplayed").value_or(0);
    if (now < stored(title, "dontShowBefore").value_or(0)) return;
    if (hasHitLimit(entry.displayedThisSession, entry.timesPerSession)) return;
    // The negative count of a switched-off alert needs its own test, as it never reaches a limit.
    if (hasHitLimit(count, entry.timesToDisplay) || count < 0) return;

    if (entry.timeInterval) {
        database_.execute("UPDATE alerts SET dontShowBefore = ? WHERE title = ?",
                          {now + entry.timeInterval->count(), title});
    }
    ++entry.displayedThisSession;
    // The showing is recorded first, so a database failure throws before the alert appears.
    setCount(title, count + 1);
    require<Alerts>().show(entry.alert);
}

std::optional<std::int64_t> QVAlert::getLastTimeDisplayed(const std::string& title) {
    return stored(title, "lastDisplayed");
}

// Switching an alert off or resetting it passes through here too and so moves `lastDisplayed`. A
// title without a row changes nothing.
void QVAlert::setCount(const std::string& title, std::int64_t count) {
    database_.execute("UPDATE alerts SET timesDisplayed = ?, lastDisplayed = ? WHERE title = ?",
                      {count, epochSeconds(), title});
}

std::optional<std::int64_t> QVAlert::stored(const std::string& title, const std::string& column) {
    const auto rows = database_.query("SELECT * FROM alerts WHERE title = ?", {title});
    // A missing row and a value that is not an integer both give nothing.
    const auto* value =
        rows.empty() ? nullptr : std::get_if<std::int64_t>(&rows.front().at(column));
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace qv
