/*
 * Turns the wall-clock time since a stored moment into whole steps added to or drained from a
 * credit. The balance lives in QVCredits and the moment in the persistence model, so a manager
 * holds only its parameters and that model. Nothing runs by itself: check measures the time,
 * restarts the period and passes the number of periods to update, which keeps to the bounds.
 */
#include "qvlibrary/economy/QVTrialsManager.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/time/Clocks.hpp"
#include "qvlibrary/economy/QVCredits.hpp"
#include "qvlibrary/economy/trials/QVTrialsManagerFilePersistenceModel.hpp"

namespace qv {
namespace {

constexpr Seconds kNever{std::numeric_limits<double>::infinity()};

// Without a factory in the parameters the time is kept by the file model.
std::unique_ptr<TrialsPersistence> makeModel(const QVTrialsManager::Params& params) {
    if (params.persistenceModel) return params.persistenceModel(params.key);
    return std::make_unique<QVTrialsManagerFilePersistenceModel>(params.key);
}

}  // namespace

QVTrialsManager::QVTrialsManager(Params params)
    : QVTrialsManager(std::make_shared<Params>(std::move(params))) {}

// The model is built from params_, which therefore has to be declared before it. The key is read
// here once.
QVTrialsManager::QVTrialsManager(Ref<Params> params)
    : params_(std::move(params)), model_(makeModel(*params_)) {}

void QVTrialsManager::init() {
    if (!getLastUpdateTime()) restartPeriod();
}

void QVTrialsManager::check(bool dontSave) {
    // A credit at its bound saves up no time: the restart brings the elapsed time to 0, and the
    // check ends below.
    if (isFull() || !getLastUpdateTime()) restartPeriod();
    // With a period of 10 s, 37 s give 3 periods and the other 7 s are lost in the restart. A
    // clock that was turned back gives a negative number and ends here too.
    const double periods = std::floor(elapsed() / getUpdateTime());
    if (periods < 1) return;
    restartPeriod();
    update(periods, dontSave);
}

void QVTrialsManager::update(double times, bool dontSave) {
    const double balance = getCurrentTrials();
    // With bounds 0 and 50, a balance of 48 and 5 steps of 1, min(2, 5) gives 2. A balance of 60
    // gives -10, so an excess is taken back to the maximum.
    const double amount = std::max(
        getMinTrials() - balance, std::min(getMaxTrials() - balance, getTrialsForUpdate() * times));
    if (amount != 0) require<QVCredits>().addCredits(params_->trialsCredit, amount, dontSave);
}

double QVTrialsManager::getCurrentTrials() const {
    return require<QVCredits>().getCredits(params_->trialsCredit);
}

double QVTrialsManager::addCurrentTrials(double amount) {
    return require<QVCredits>().addCredits(params_->trialsCredit, amount);
}

Seconds QVTrialsManager::timeToTrials(double trials) const {
    const double missing = trials - getCurrentTrials();
    if (missing == 0) return 0s;
    // Also catches a step of 0, which would otherwise divide by zero below.
    if (missing * getTrialsForUpdate() <= 0) return kNever;
    if (isFull()) return 0s;
    // Three missing at a step of 1 and a period of 10 s take 30 s; the part of the period already
    // passed is not subtracted.
    return missing * getUpdateTime() / getTrialsForUpdate();
}

// The difference is measured before the restart, so the result describes the shift that was found,
// even when it has been fixed.
QVTrialsManager::ClockShift QVTrialsManager::checkForNegativeTime(bool shouldFix) {
    const Seconds difference = elapsed();
    const bool negative = difference < 0s;
    if (negative && shouldFix) restartPeriod();
    return {.negative = negative, .size = std::chrono::abs(difference), .difference = difference};
}

// Full means at the bound towards which the step moves, so a draining credit is full at its
// minimum. With a step of 0 it is never full.
bool QVTrialsManager::isFull() const {
    const double step = getTrialsForUpdate();
    return (step > 0 && isMaxed()) || (step < 0 && isMin());
}

Seconds QVTrialsManager::elapsed() const {
    const std::int64_t now = epochSeconds();
    // With no stored time the elapsed time is 0.
    return Seconds(now) - Seconds(getLastUpdateTime().value_or(now));
}

void QVTrialsManager::restartPeriod() {
    model_->setLastUpdateTime(epochSeconds());
    model_->save();
}

}  // namespace qv
