/*
 * Keeps a client's stats, diet and deadline up to date from two one-second timers and the wall
 * clock. A start fixes the deadline, catches up on the diet, and then starts the timers. Changes
 * to the record are reported through changed(), and news goes out on the shared bus. Its listeners
 * may stop or end the client in the middle of a call, hence the repeated checks of ended_ and
 * stops_.
 */
#include "game/model/Case.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/time/Clocks.hpp"
#include "game/config/GameObjectNotifications.hpp"
#include "game/model/CaseServices.hpp"
#include "game/model/DietForecast.hpp"
#include "game/model/ModelTags.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

constexpr char kDietTask[] = "dietTask";
constexpr char kDeadlineTask[] = "deadlineTask";
constexpr double kLowestStat = 1;
constexpr double kHoursPerDay = 24;

struct DeadlineWarning {
    const char* notification;
    Seconds ahead;
};

constexpr std::array<DeadlineWarning, 3> kDeadlineWarnings{
    {{"2HoursLeft", 2h}, {"6HoursLeft", 6h}, {"1DayLeft", 24h}}};

}  // namespace

// The energy settings read the member config_, not the parameter, which has been moved from by
// then. This relies on config_ being declared before energyManagerConfig_.
Case::Case(CaseConfig config, Action onChange)
    : QVGameObject(GameObjectNotifications),
      config_(std::move(config)),
      energyManagerConfig_{.key = config_.energyCredit,
                           .trialsCredit = config_.energyCredit,
                           .trialsForUpdate = 1,
                           .maxTrials = ModelTags::maxEnergy(),
                           .updateTime = ModelTags::energyUpdateTime()},
      onChange_(std::move(onChange)) {}

void Case::onStart() {
    if (ended_) return;
    // The deadline comes first, because updateDiet counts no further than it. A listener may end
    // the client during that update, so ended_ is checked again before the timers start.
    setDeadline();
    updateDiet();
    if (ended_) return;
    startDietTask();
    startDeadlineTask();
}

void Case::onStop() {
    ++stops_;
    stopDietTask();
    stopDeadlineTask();
}

void Case::end() {
    // Raised before the stop, so that a diet loop further up the call stack sees it, and a later
    // start returns at once.
    ended_ = true;
    gameObject_stop();
}

void Case::addStat(Stat stat, double amount) {
    double& value = config_.goal.current[stat];
    // A stat of 3 that loses 5 becomes 1, not -2.
    value = std::max(value + amount, kLowestStat);
    changed();
    sharedBus().notify(kCaseUpdate);
}

bool Case::isOverdue() const {
    // The very second of the deadline counts as overdue; a client without a deadline is not.
    return config_.deadline && *config_.deadline <= wallTime();
}

void Case::addEquipment(const Equipment& equipment) {
    if (hasEquipment(equipment.name)) return;
    config_.equipments.push_back(equipment);
    changed();
}

void Case::setDisplayedBriefing(bool displayed) {
    if (std::exchange(config_.displayedBriefing, displayed) != displayed) changed();
}

void Case::setDietByIndex(int index) {
    ensure(isDietIndex(index), "ERROR : Case : setDietByIndex - there is no such diet!");
    config_.dietIndex = index;
    changed();
    restartDietTask();
}

void Case::updateDiet() {
    // Capped at the deadline, so that hours after it bring no diet effect.
    const Seconds now = std::min(wallTime(), config_.deadline.value_or(Seconds::max()));
    if (config_.lastDietUpdate) {
        // After 2 h 40 min two hours are applied. If the clock was set back the count is negative,
        // and the next line returns.
        const auto hours = std::chrono::floor<std::chrono::hours>(now - *config_.lastDietUpdate);
        if (hours < 1h) return;

        // A listener may stop or end the client after any hour.
        const int stopsBefore = stops_;
        // The counter also catches a stop that was followed by a new start, which a look at the
        // state would miss.
        for (auto hour = 0h; hour < hours && stops_ == stopsBefore && !ended_; ++hour) {
            redeemDiet();
        }
        restartDietTask();
    }
    config_.lastDietUpdate = now;
    changed();
}

void Case::redeemDiet() {
    const Stats& perDay = diet().perDay;
    for (const Stat stat : kStats) {
        // A diet of -12 a day takes 0.5 an hour. Each stat posts its own update, so a listener may
        // have ended the client before the check below.
        addStat(stat, perDay[stat] / kHoursPerDay);
    }
    if (!ended_ && isSuccessful()) sharedBus().notify(kDeadlineReached, true);
}

void Case::startDietTask() {
    startTimer(
        kDietTask, 1s, [this] { updateDiet(); }, Repeat::forever);
}

void Case::stopDietTask() {
    stopTimer(kDietTask);
}

/// A stopped client runs no timer, and a paused one's must stay paused.
void Case::restartDietTask() {
    if (gameObject_state() == LifeState::alive) startDietTask();
}

void Case::setDeadline() {
    if (config_.deadline) return;
    config_.deadline = wallTime() + config_.goal.time * ModelTags::deadlineMultiplier();
    changed();
}

/// The timer comes first, so that a listener of the first update can stop it.
void Case::startDeadlineTask() {
    startTimer(
        kDeadlineTask, 1s, [this] { updateDeadline(); }, Repeat::forever);
    updateDeadline();
}

void Case::stopDeadlineTask() {
    stopTimer(kDeadlineTask);
}

void Case::updateDeadline() {
    // Makes sure that the deadline read on the next line has a value.
    setDeadline();
    const Seconds left = std::max(*config_.deadline - wallTime(), Seconds{});
    require<QVSettings>().write(caseTimeKey(), left.count());
    sharedBus().notify(kDeadlineUpdate, left);
    // Tested after the update is posted, since a listener of it may have ended the client.
    if (left == 0s && !ended_) sharedBus().notify(kDeadlineReached, isSuccessful());
}

std::optional<Seconds> Case::winnableWithCurrentDiet() const {
    return forecastDiet(config_.goal, diet());
}

void Case::scheduleNotifications() const {
    if (!config_.deadline) return;
    const auto remind = [this](const char* notification, Seconds fromNow) {
        callIfSet(require<CaseServices>().remind, Reminder{notification, name(), fromNow});
    };

    const Seconds left = *config_.deadline - wallTime();
    for (const auto& [notification, ahead] : kDeadlineWarnings) {
        // With 7 hours left, the 6-hour warning comes in 1 hour and the 2-hour one in 5, while the
        // day's is skipped. An overdue client gets none of them.
        if (left > ahead) remind(notification, left - ahead);
    }
    if (const auto untilGoal = winnableWithCurrentDiet()) remind("CaseCompleted", *untilGoal);
}

void Case::saveCharacterPhoto(int index) const {
    callIfSet(require<CaseServices>().takePhoto, config_, characterPhotoName(index));
}

}  // namespace game
