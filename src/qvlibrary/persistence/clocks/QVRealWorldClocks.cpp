#include "qvlibrary/persistence/clocks/QVRealWorldClocks.hpp"

#include <limits>

#include "engine/time/Clocks.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

double fractionAt(Seconds now, Seconds start, Seconds end) {
    if (start != end) return (now - start) / (end - start);
    return now == start ? 1 : std::copysign(kInfinity, (now - start).count());
}

/// A saved clock: its times are numbers, and it is paused at a number or not at all.
std::optional<RealWorldClock> readClock(const Json& record) {
    const Json& pause = field(record, "pauseTime");
    if (!pause.is_null() && !pause.is_number()) return std::nullopt;
    return RealWorldClock::fromJson(record);
}

}  // namespace

std::optional<RealWorldClock> RealWorldClock::fromJson(const Json& record) {
    const auto start = asNumber(field(record, "startTime"));
    const auto end = asNumber(field(record, "endTime"));
    if (!start || !end) return std::nullopt;
    RealWorldClock clock{Seconds(*start), Seconds(*end)};
    if (const auto pause = asNumber(field(record, "pauseTime"))) clock.pauseTime = Seconds(*pause);
    return clock;
}

Json RealWorldClock::toJson() const {
    Json record{{"startTime", startTime.count()}, {"endTime", endTime.count()}};
    if (pauseTime) record["pauseTime"] = pauseTime->count();
    return record;
}

QVRealWorldClocks::QVRealWorldClocks(const Config& config)
    : QVGameObject(config.gameObjectNotifications),
      tickDelay_(config.tickDelay),
      signals_(config.notificationsPrefix),
      data_({.filename = config.filename,
             .notificationsPrefix = config.notificationsPrefix,
             .shouldNotifyNils = false,
             .readable = [](const std::string&, const Json& record) {
                 return readClock(record).has_value();
             }}) {}

auto QVRealWorldClocks::getValuesOf(const RealWorldClock& clock) -> Values {
    const Seconds now = wallTime();
    const Seconds stoodAt = clock.pauseTime.value_or(now);
    return {.elapsedFraction = fractionAt(stoodAt, clock.startTime, clock.endTime),
            .now = now,
            .startTime = clock.startTime + (now - stoodAt),
            .endTime = clock.pauseTime ? Seconds(kInfinity) : clock.endTime};
}

Connection QVRealWorldClocks::listen(const std::string& key,
                                     std::function<void(const RealWorldClock&)> listener) const {
    return sharedBus().listen(
        signals_ / key, [listener = std::move(listener)](const Json& record, const std::string&) {
            if (const auto clock = RealWorldClock::fromJson(record)) listener(*clock);
        });
}

std::optional<RealWorldClock> QVRealWorldClocks::getClock(const std::string& key) const {
    return RealWorldClock::fromJson(data_.getLocalData(key));
}

RealWorldClock QVRealWorldClocks::existingClock(const std::string& key,
                                                std::string_view operation) const {
    const auto clock = getClock(key);
    ensure(clock, "ERROR : QVRealWorldClocks : {} - there is no clock '{}'", operation, key);
    return *clock;
}

void QVRealWorldClocks::setClock(const std::string& key, Millis length, Save save) {
    const Seconds now = wallTime();
    setAbsoluteClock(key, {now, now + Seconds(length)}, save);
}

void QVRealWorldClocks::setAbsoluteClock(const std::string& key, const RealWorldClock& clock,
                                         Save save) {
    if (save == Save::now) {
        data_.writeLocalDataAndSave(key, clock.toJson());
    } else {
        data_.writeLocalData(key, clock.toJson());
    }
}

void QVRealWorldClocks::pauseClock(const std::string& key, std::optional<Seconds> time, Save save) {
    const auto clock = existingClock(key, "pauseClock");
    if (clock.pauseTime) return;
    setAbsoluteClock(key, {clock.startTime, clock.endTime, time.value_or(wallTime())}, save);
}

void QVRealWorldClocks::resumeClock(const std::string& key, std::optional<Seconds> time,
                                    Save save) {
    const auto clock = existingClock(key, "resumeClock");
    if (!clock.pauseTime) return;
    const Seconds paused = time.value_or(wallTime()) - *clock.pauseTime;
    setAbsoluteClock(key, {clock.startTime + paused, clock.endTime + paused}, save);
}

void QVRealWorldClocks::translateClock(const std::string& key, Seconds delta, Save save) {
    auto clock = existingClock(key, "translateClock");
    clock.startTime += delta;
    clock.endTime += delta;
    if (clock.pauseTime) *clock.pauseTime += delta;
    setAbsoluteClock(key, clock, save);
}

void QVRealWorldClocks::scaleClock(const std::string& key, double scale, Save save) {
    scaleClockRelativeTo(key, scale, wallTime(), save);
}

void QVRealWorldClocks::scaleClockRelativeTo(const std::string& key, double scale, Seconds anchor,
                                             Save save) {
    auto clock = existingClock(key, "scaleClockRelativeTo");
    anchor = clock.pauseTime.value_or(anchor);
    clock.startTime = anchor + (clock.startTime - anchor) * scale;
    clock.endTime = anchor + (clock.endTime - anchor) * scale;
    setAbsoluteClock(key, clock, save);
}

void QVRealWorldClocks::startUpdateTask(Millis tick) {
    startTimer(
        "kUpdate", tick, [this] { update(); }, Repeat::forever);
}

void QVRealWorldClocks::onStart() {
    data_.restoreLocalData();
    startUpdateTask(tickDelay_);
}

void QVRealWorldClocks::onStop() {
    stopAllTimers();
    data_.hibernateData();
}

}  // namespace qv
