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
    return fallback.is_null() && config ? field(config->defaults, key) : fallback;
}

bool QVSettingsFile::readBool(std::string_view key, bool fallback) const {
    return asBool(field(record_, key)).value_or(fallback);
}

int QVSettingsFile::readInt(std::string_view key, int fallback) const {
    return asInt(field(record_, key)).value_or(fallback);
}

double QVSettingsFile::readNumber(std::string_view key, double fallback) const {
    return asNumber(field(record_, key)).value_or(fallback);
}

std::string QVSettingsFile::readText(std::string_view key, const std::string& fallback) const {
    return asText(field(record_, key)).value_or(fallback);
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
