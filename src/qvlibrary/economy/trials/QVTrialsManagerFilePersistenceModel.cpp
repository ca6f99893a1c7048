#include "qvlibrary/economy/trials/QVTrialsManagerFilePersistenceModel.hpp"

#include "engine/time/Clocks.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

constexpr const char* kLastUpdateTime = "lastUpdateTime";

/// Nothing when the record has no time, as one that the manager is to begin anew.
std::optional<std::optional<std::int64_t>> lastUpdateTime(const Json& record) {
    if (!record.is_object()) return std::nullopt;
    const Json& time = field(record, kLastUpdateTime);
    if (time.is_null()) return std::optional<std::int64_t>();
    if (const auto seconds = asInt64(time)) return seconds;
    return std::nullopt;
}

}  // namespace

QVTrialsManagerFilePersistenceModel::QVTrialsManagerFilePersistenceModel(std::string key)
    : key_(std::move(key)), madeAt_(epochSeconds()) {}

std::optional<std::int64_t> QVTrialsManagerFilePersistenceModel::getLastUpdateTime() const {
    // A record that cannot be read is kept aside and dropped, and the time begins now.
    return require<QVSettingsFile>().readAs(key_, lastUpdateTime).value_or(madeAt_);
}

void QVTrialsManagerFilePersistenceModel::setLastUpdateTime(std::int64_t time) {
    require<QVSettingsFile>().write(key_, {{kLastUpdateTime, time}}, /*dontSave=*/true);
}

void QVTrialsManagerFilePersistenceModel::save() {
    require<QVSettingsFile>().save();
}

}  // namespace qv
