#pragma once

#include "qvlibrary/core/QVGameObject.hpp"

namespace qv {

/// A saved schedule of wall-clock alarms, each of which posts its signal on the shared bus when it
/// falls due. A posted alarm stays in the schedule until its listener cleans it away.
class QVRealWorldAlarms : public QVGameObject {
public:
    /// Carries the alarm's time, in seconds since the epoch.
    using AlarmSignal = Signal<Seconds>;

    struct Config {
        std::string filename = "qvrealworldalarms.json";
        GameObjectSignals gameObjectNotifications;
    };

    explicit QVRealWorldAlarms(const Config& config);

    void newAlarm(const AlarmSignal& notification, Millis delay);
    void newAbsoluteAlarm(const AlarmSignal& notification, Seconds time);

    /// Removes the signal's alarms that lie strictly before the time.
    void cleanAlarmsOfUpTo(const AlarmSignal& notification, Seconds upTo);

    /// Removes the signal's past alarms.
    void cleanAlarmsOf(const AlarmSignal& notification);

    void cancelAllAlarmsOf(const AlarmSignal& notification);
    void cancelAllAlarms();

    /// Posts the signal's past alarms, such as those that fell due while this object was stopped.
    void notifyPastAlarmsOf(const AlarmSignal& notification);

    void save();
    void load();

protected:
    void onStart() override;
    void onStop() override;

private:
    struct Alarm {
        SignalPath notification;
        Seconds time{};
    };

    static void post(const std::vector<Alarm>& alarms);

    /// In order of time. It is read on first use, so that no change replaces what is stored.
    std::vector<Alarm>& schedule();

    void scheduleNext();
    void scheduleFirstAfter(Seconds time);
    /// Sets the timer for the alarm at `time`, counting its delay from `from`.
    void setTimerFor(Seconds time, Seconds from);
    void fire(Seconds time);

    std::string filename_;
    std::optional<std::vector<Alarm>> schedule_;
    std::optional<Seconds> skippedTime_;  ///< Of the alarm for which the timer is set.
};

}  // namespace qv
