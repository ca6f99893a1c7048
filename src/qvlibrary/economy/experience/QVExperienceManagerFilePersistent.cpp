#include "qvlibrary/economy/experience/QVExperienceManagerFilePersistent.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {

QVExperienceManagerFilePersistent::QVExperienceManagerFilePersistent(std::string id,
                                                                     int initialLevel)
    : id_(std::move(id)) {
    const Json stored = require<QVSettingsFile>().read(id_);
    setLevel(asInt(field(stored, "level")).value_or(initialLevel));
    setExperience(asNumber(field(stored, "experience")).value_or(0));
}

void QVExperienceManagerFilePersistent::save() {
    require<QVSettingsFile>().write(id_, {{"level", getLevel()}, {"experience", getExperience()}});
}

}  // namespace qv
