/*
 * Keeps the balances in memory and mirrors them to one JSON table. Loading comes first, then the
 * initial credits fill the gaps, and only then are the saves on leaving and on a commit request
 * hooked up. A change goes through `setCredits`, which stores, saves unless told not to, and then
 * signals; `addCredits` builds on it and also reports to analytics, throttled per credit by
 * `lastLogged_`.
 */
#include "qvlibrary/economy/QVCredits.hpp"

#include <cmath>

#include "engine/base/Console.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/analytics/QVAnalyticsConfig.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/economy/SaveOnLeaving.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv {
namespace {

constexpr const char* kTableName = "QVCreditsFile.json";

/// Balances have no bounds, but one that is no number, or not finite, or one that the game's
/// configuration says it never writes, cannot be read. A table with such a balance is damaged: it
/// is kept aside, and the balances that can be read are kept.
Balances loadBalances() {
    const auto stored = require<QVTableToDisk>().read(kTableName);
    if (!stored) return {};
    const auto* config = findModule<QVCreditsConfig>();
    const auto holdsSaved = [config](const std::string& name, double balance) {
        return std::isfinite(balance) &&
               (!config || !config->holdsSaved || config->holdsSaved(name, balance));
    };
    Balances balances;
    for (const auto& entry : asRecord(*stored).items()) {
        if (const auto balance = asNumber(entry.value());
            balance && holdsSaved(entry.key(), *balance)) {
            balances[entry.key()] = *balance;
        }
    }
    // Each rejected entry leaves `balances` one short of the stored table, so a difference in size
    // reveals damage.
    if (!stored->is_object() || balances.size() != stored->size()) {
        keepTableAside("QVCredits", *stored, kTableName);
    }
    return balances;
}

// One interval may serve all credits; otherwise a credit without an entry of its own gets zero.
Millis logInterval(const std::string& name) {
    const auto& rule = require<QVAnalyticsConfig>().creditChangedLogInterval;
    if (const auto* forAll = std::get_if<Millis>(&rule)) return *forAll;
    const auto& byCredit = std::get<QVAnalyticsConfig::IntervalByCredit>(rule);
    const auto found = byCredit.find(name);
    return found == byCredit.end() ? Millis{} : found->second;
}

}  // namespace

QVCredits::QVCredits() {
    init();
    connections_ += saveOnLeaving([this] { saveCredits(); });
    connections_ += sharedBus().listen(kQVCommitDataToDisk, [this] { saveCredits(); });
}

void QVCredits::init() {
    balances_ = loadBalances();
    const auto* config = findModule<QVCreditsConfig>();
    if (!config || !config->initialCredits) {
        printText("WARNING : QVCredits : init - QVCreditsConfig not found!");
        return;
    }
    // `merge` adds only the names that are missing. With 40 coins saved and initial credits of 100
    // coins and 5 gems, the player has 40 coins and 5 gems. A deleted credit that has an initial
    // balance therefore returns at the next load.
    balances_.merge(config->initialCredits());
    saveCredits();
}

double QVCredits::getCredits(std::string_view name) const {
    const auto found = balances_.find(name);
    return found == balances_.end() ? 0 : found->second;
}

void QVCredits::setCredits(const std::string& name, double quantity, bool notSave) {
    // An unknown credit is created at 0 here, so its signal reports 0 as the previous value. The
    // new balance is in place before the signal, and a listener can already read it.
    const double previous = std::exchange(balances_[name], quantity);
    if (!notSave) saveCredits();
    sharedBus().notify(
        kCreditsChanged / name,
        {.name = name, .previousValue = previous, .newValue = quantity, .saved = !notSave});
}

double QVCredits::addCredits(const std::string& name, double quantity, bool notSave) {
    const double previous = getCredits(name);
    setCredits(name, previous + quantity, notSave);
    logChange(name, previous, quantity);
    return previous + quantity;
}

void QVCredits::deleteCredits(const std::string& name, bool notSave) {
    balances_.erase(name);
    if (!notSave) saveCredits();
}

void QVCredits::saveCredits() const {
    // Starts as an object because an empty table would otherwise be null, which `loadBalances`
    // treats as damage.
    Json table = Json::object();
    for (const auto& [name, balance] : balances_)
        table[name] = balance;
    require<QVTableToDisk>().write(table, kTableName);
}

void QVCredits::forceNextLogCreditsChanged(const std::string& name) {
    // Without a remembered time, `logChange` has nothing to measure the interval from and lets the
    // change through.
    if (logging_) lastLogged_.erase(name);
}

void QVCredits::forceNextLogCreditsChanged() {
    if (logging_) lastLogged_.clear();
}

void QVCredits::logChange(const std::string& name, double previous, double quantity) {
    if (!logging_) return;
    const Millis now = launchTime();
    // A change logged at the launch's very first moment counts as none, as a forced one does.
    const auto last = lastLogged_.find(name);
    // A dropped change leaves the remembered time alone, so the interval runs from the last change
    // that was logged. With an interval of 1000 ms and a log at 5000, a change at 5600 is dropped
    // and one at 6100 is logged, with its own delta only.
    if (last != lastLogged_.end() && last->second > Millis{} &&
        !hasReached(now - last->second, logInterval(name))) {
        return;
    }
    lastLogged_[name] = now;
    analytics().logEvent(
        "qv_credits_changed",
        {{"credit_name", name}, {"current_" + name, previous}, {"delta_" + name, quantity}});
}

}  // namespace qv
