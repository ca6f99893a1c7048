#include "qvlibrary/persistence/clocks/QVTimeManager.hpp"

#include <nlohmann/json.hpp>

#include "engine/base/Application.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

constexpr const char* kTableName = "QVTimeManager.json";
constexpr const char* kLatestTimeEver = "kLatestTimeEver";
constexpr const char* kTimeTravelLastFixed = "kTimeTravelLastFixed";

QVTimeManager::Record loadTable() {
    const Json stored = require<QVTableToDisk>().read(kTableName).value_or(Json());
    SavedValues values("QVTimeManager", stored, kTableName);
    QVTimeManager::Record record{values.optional(field(stored, kLatestTimeEver), asInt64),
                                 values.optional(field(stored, kTimeTravelLastFixed), asInt64)};
    values.keepAsideIfDamaged();
    return record;
}

void saveTable(const QVTimeManager::Record& record) {
    Json stored = Json::object();
    if (record.latestTimeEver) stored[kLatestTimeEver] = *record.latestTimeEver;
    if (record.timeTravelLastFixed) stored[kTimeTravelLastFixed] = *record.timeTravelLastFixed;
    require<QVTableToDisk>().write(stored, kTableName);
}

}  // namespace

QVTimeManager::QVTimeManager(Params params) : params_(std::move(params)) {
    if (!params_.persistance.load || !params_.persistance.save) {
        params_.persistance = {loadTable, saveTable};
    }
}

void QVTimeManager::onStart() {
    using Type = SystemEvent::Type;
    holdUntilStop(require<Application>().system.listen([this](const SystemEvent& event) {
        if (event.type == Type::suspend || event.type == Type::exit) {
            gameObject_pause();
        } else if (event.type == Type::resume) {
            gameObject_resume();
        }
    }));
    startTimer(0ms, [this] { calculateOfflineTime(); });
}

void QVTimeManager::saveCurrentTime() const {
    Record record = params_.persistance.load();
    record.latestTimeEver = std::max(epochSeconds(), record.latestTimeEver.value_or(0));
    params_.persistance.save(record);
}

void QVTimeManager::calculateOfflineTime() const {
    // A copy, as a callback may destroy the manager.
    const Params params = params_;
    const auto [latest, lastFixed] = params.persistance.load();
    if (!latest) return;

    const std::int64_t now = epochSeconds();
    if (now >= *latest) {
        params.persistance.save({.latestTimeEver = now});
        callIfSet(params.onTimePassed, Seconds(now - *latest));
    } else if (!lastFixed || now < *lastFixed) {
        callIfSet(params.onTimeTravel);
        const auto& fix = params.fixTimeAfterTimeTravel;
        params.persistance.save({fix ? fix(*latest) : now, now});
    }
}

}  // namespace qv
