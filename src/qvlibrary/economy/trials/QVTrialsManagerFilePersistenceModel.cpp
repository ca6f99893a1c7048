#include "qvlibrary/economy/trials/QVTrialsManagerFilePersistenceModel.hpp"

#include "engine/time/Clocks.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {

QVTrialsManagerFilePersistenceModel::QVTrialsManagerFilePersistenceModel(std::string key)
    : key_(std::move(key)), madeAt_(epochSeconds()) {}

std::optional<std::int64_t> QVTrialsManagerFilePersistenceModel::getLastUpdateTime() const {
    const Json stored = require<QVSettingsFile>().read(key_);
    if (stored.is_null()) return madeAt_;
    return asInt64(field(stored, "lastUpdateTime"));
}

void QVTrialsManagerFilePersistenceModel::setLastUpdateTime(std::int64_t time) {
    require<QVSettingsFile>().write(key_, {{"lastUpdateTime", time}}, /*dontSave=*/true);
}

void QVTrialsManagerFilePersistenceModel::save() {
    require<QVSettingsFile>().save();
}

}  // namespace qv
