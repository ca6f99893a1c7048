/*
 * Keeps a saved list of alarms at wall-clock times and posts their signals on the shared bus as
 * they fall due, with one timer that waits for the next alarm. The list is read from its table on
 * first use, stays sorted by time and is written whole after a change. When the timer fires, the
 * alarms from the awaited one up to now are posted and the timer is set for the next. Posted
 * alarms stay in the list until they are cleaned or cancelled. skippedTime_ holds the time that
 * the timer was set for.
 */
#include "qvlibrary/persistence/clocks/QVRealWorldAlarms.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/base/Numbers.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

constexpr const char* kTimer = "kAlarm";

/// A stored signal is one crumb or a list of them, each a text or a number.
std::optional<SignalPath> readSignal(const Json& stored) {
    SignalPath path;
    for (const Json& crumb : stored.is_array() ? stored : Json::array({stored})) {
        if (const auto text = asText(crumb)) {
            path.push_back(*text);
        } else if (const auto number = asNumber(crumb)) {
            path.push_back(formatNumber(*number));
        } else {
            // One crumb of another kind rejects the whole signal, since a shortened path would
            // name a different one.
            return std::nullopt;
        }
    }
    if (path.empty()) return std::nullopt;
    return path;
}

}  // namespace

QVRealWorldAlarms::QVRealWorldAlarms(const Config& config)
    : QVGameObject(config.gameObjectNotifications), filename_(config.filename) {}

void QVRealWorldAlarms::newAlarm(const AlarmSignal& notification, Millis delay) {
    newAbsoluteAlarm(notification, wallTime() + Seconds(delay));
}

void QVRealWorldAlarms::newAbsoluteAlarm(const AlarmSignal& notification, Seconds time) {
    auto& alarms = schedule();
    // The searches by time need a sorted list. upper_bound puts an alarm behind those of the same
    // time, so equal ones are posted in the order they were added.
    alarms.insert(std::ranges::upper_bound(alarms, time, {}, &Alarm::time),
                  {notification.path(), time});
    scheduleNext();
    save();
}

void QVRealWorldAlarms::cleanAlarmsOfUpTo(const AlarmSignal& notification, Seconds upTo) {
    std::erase_if(schedule(), [&](const Alarm& alarm) {
        return alarm.notification == notification.path() && alarm.time < upTo;
    });
    scheduleNext();
    save();
}

void QVRealWorldAlarms::cleanAlarmsOf(const AlarmSignal& notification) {
    cleanAlarmsOfUpTo(notification, wallTime());
}

void QVRealWorldAlarms::cancelAllAlarmsOf(const AlarmSignal& notification) {
    cleanAlarmsOfUpTo(notification, Seconds::max());
}

void QVRealWorldAlarms::cancelAllAlarms() {
    // An empty list rather than none: after a reset, save would read the stored alarms back and
    // write them again.
    schedule_.emplace();
    stopTimer(kTimer);
    skippedTime_.reset();
    save();
}

void QVRealWorldAlarms::notifyPastAlarmsOf(const AlarmSignal& notification) {
    // A copy, since a listener may add or clean alarms while these are posted.
    auto past = schedule();
    std::erase_if(past, [&, now = wallTime()](const Alarm& alarm) {
        return alarm.notification != notification.path() || alarm.time > now;
    });
    post(past);
}

void QVRealWorldAlarms::post(const std::vector<Alarm>& alarms) {
    for (const Alarm& alarm : alarms) {
        sharedBus().notify(AlarmSignal(alarm.notification), alarm.time);
    }
}

void QVRealWorldAlarms::save() {
    Json stored = Json::array();
    for (const Alarm& alarm : schedule()) {
        stored.push_back({{"notification", alarm.notification}, {"time", alarm.time.count()}});
    }
    require<QVTableToDisk>().write(stored, filename_);
}

void QVRealWorldAlarms::load() {
    schedule_.reset();
    scheduleNext();
}

auto QVRealWorldAlarms::schedule() -> std::vector<Alarm>& {
    if (schedule_) return *schedule_;
    const Json stored = require<QVTableToDisk>().read(filename_).value_or(Json());
    SavedValues values("QVRealWorldAlarms", stored, filename_, SavedValues::Shape::list);
    auto& alarms = schedule_.emplace();
    for (const Json& record : asList(stored)) {
        const auto signal = values.required(field(record, "notification"), readSignal);
        const auto time = values.required(field(record, "time"), asNumber);
        if (time && signal) alarms.push_back({*signal, Seconds(*time)});
    }
    std::ranges::stable_sort(alarms, {}, &Alarm::time);
    values.keepAsideIfDamaged();
    return alarms;
}

void QVRealWorldAlarms::scheduleNext() {
    const Seconds now = wallTime();
    if (!skippedTime_ || now < *skippedTime_) return scheduleFirstAfter(now);

    // An alarm that fell due while its timer was held up is not passed over, and the delay counts
    // from the alarm that the timer was held up for.
    const Seconds heldUpFor = *skippedTime_;
    // With the timer set for 100 and the clock at 130, an alarm at 100 is found again and gets a
    // delay of 0.
    const auto next = std::ranges::lower_bound(schedule(), heldUpFor, {}, &Alarm::time);
    if (next != schedule().end()) setTimerFor(next->time, heldUpFor);
}

void QVRealWorldAlarms::scheduleFirstAfter(Seconds time) {
    const auto next = std::ranges::upper_bound(schedule(), time, {}, &Alarm::time);
    if (next != schedule().end()) setTimerFor(next->time, wallTime());
}

void QVRealWorldAlarms::setTimerFor(Seconds time, Seconds from) {
    skippedTime_ = time;
    startTimer(kTimer, std::max(Seconds(0), time - from), [this, time] { fire(time); });
}

void QVRealWorldAlarms::fire(Seconds time) {
    skippedTime_.reset();
    const Seconds now = wallTime();
    auto due = schedule();
    // fire(100) at 130, with alarms at 90, 100, 120 and 150, keeps 100 and 120; the timer is then
    // set for 150.
    std::erase_if(due, [&](const Alarm& alarm) { return alarm.time < time || alarm.time > now; });

    // A listener may stop or destroy this object.
    auto goOn = guardUntilStop([this](Seconds after) { scheduleFirstAfter(after); });
    post(due);
    // Nothing is due when the alarm was cleaned meanwhile or the clock was set back. The search
    // then starts from now, so an alarm still ahead gets its timer again.
    goOn(due.empty() ? now : due.back().time);
}

void QVRealWorldAlarms::onStart() {
    // Cleared first, so that load looks for alarms after now; those that passed while stopped are
    // left to notifyPastAlarmsOf.
    skippedTime_.reset();
    load();
}

void QVRealWorldAlarms::onStop() {
    save();
    skippedTime_.reset();
}

}  // namespace qv
