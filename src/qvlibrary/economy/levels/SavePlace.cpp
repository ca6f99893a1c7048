/*
 * Reads and writes one whole record, in a table file when `filename` is set and under the settings
 * key otherwise.
 */
#include "qvlibrary/economy/levels/SavePlace.hpp"

#include <nlohmann/json.hpp>

#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"

namespace qv {

Json SavePlace::read() const {
    // A table that yields nothing is passed on as null, so `asRecord` shapes both results.
    if (filename) return asRecord(require<QVTableToDisk>().read(*filename).value_or(nullptr));
    return asRecord(require<QVSettingsFile>().read(settingsKey));
}

void SavePlace::write(const Json& record) const {
    if (filename) {
        require<QVTableToDisk>().write(record, *filename);
    } else {
        require<QVSettingsFile>().write(settingsKey, record);
    }
}

}  // namespace qv
