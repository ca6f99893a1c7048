/*
 * Loads the settings record once, on construction, and serves reads from memory. A write changes
 * the record and saves it at once, unless `dontSave` leaves that to a later save, at the latest
 * the one on suspend, exit or the commit signal.
 */
#include "qvlibrary/persistence/QVSettings.hpp"

#include "engine/base/Application.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv {
namespace {

constexpr const char* kTableName = "QVSettingsFile.json";

Json loadSettingsRecord() {
    const Json stored = require<QVTableToDisk>().read(kTableName).value_or(nullptr);
    // Null counts as empty, so a table that does not exist yet is no damage. A stored 5 or [1] is
    // kept aside.
    if (!stored.is_object() && !stored.empty())
        keepTableAside("QVSettingsFile", stored, kTableName);
    return asRecord(stored);
}

}  // namespace

QVSettingsFile::QVSettingsFile() : record_(loadSettingsRecord()) {
    const auto saveNow = [this] { save(); };
    connections_ += require<Application>().on(SystemEvent::Type::suspend, saveNow);
    connections_ += require<Application>().on(SystemEvent::Type::exit, saveNow);
    connections_ += sharedBus().listen(kQVCommitDataToDisk, saveNow);
}

Json QVSettingsFile::read(std::string_view key, const Json& fallback) const {
    if (const Json& stored = field(record_, key); !stored.is_null()) return stored;
    const auto* config = findModule<QVSettingsConfig>();
    // A fallback hides the configured default: with a default of 7, reading an absent key with the
    // fallback 5 gives 5.
    return fallback.is_null() && config ? field(config->defaults, key) : fallback;
}

void QVSettingsFile::dropUnreadable(std::string_view key) {
    // Comes before the erase, so that the copy still holds the unreadable value.
    if (!std::exchange(keptAside_, true)) keepTableAside("QVSettingsFile", record_, kTableName);
    record_.erase(std::string(key));
}

void QVSettingsFile::write(const std::string& key, Json value, bool dontSave) {
    if (value.is_null()) {
        record_.erase(key);
    } else {
        record_[key] = std::move(value);
    }
    if (!dontSave) save();
}

void QVSettingsFile::save() const {
    require<QVTableToDisk>().write(record_, kTableName);
}

}  // namespace qv
