/*
 * Keeps one JSON object that maps an interaction id to its record. The constructor reads it from
 * disk once, dropping values that have the wrong shape, and callers then change records in place
 * through the reference that dataOf returns. Such a change reaches the disk with the next suspend
 * or exit event, not at once.
 */
#include "qvlibrary/analytics/interactions/QVInteractionUsageData.hpp"

#include <algorithm>

#include "engine/base/Application.hpp"
#include "engine/base/Numbers.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

constexpr const char* kUsageTable = "QVInteractionsUsageDataFileName.json";

/// A version code is kept as a text.
bool isVersionCode(std::string_view text) {
    return parseNumber(text).has_value();
}

bool isVersion(const Json& value) {
    const auto text = asText(value);
    return text && isVersionCode(*text);
}

/// A criterion records a count, a flag, a time, or a flag for each version.
bool isRecorded(const Json& value) {
    if (value.is_number() || value.is_boolean()) return true;
    if (!value.is_object()) return false;
    // An empty object passes, as all_of holds for no entries. {"12": true} passes too, while
    // {"12": 3} is refused as a whole.
    return std::ranges::all_of(value.items(), [](const auto& flag) {
        return isVersionCode(flag.key()) && flag.value().is_boolean();
    });
}

/// Keeps of one interaction's record the values that can be read; notes the others.
Json readData(const Json& stored, SavedReading& reading) {
    Json data = Json::object();
    if (!stored.is_object()) {
        // The id keeps an empty record, so one damaged entry does not cost the others.
        reading.noteUnreadable();
        return data;
    }
    for (const auto& [name, value] : stored.items()) {
        if (name == "version" ? isVersion(value) : isRecorded(value)) {
            data[name] = value;
        } else {
            reading.noteUnreadable();
        }
    }
    return data;
}

Json readTable() {
    const Json stored = require<QVTableToDisk>().read(kUsageTable).value_or(nullptr);
    SavedValues values("QVInteractionUsageData", stored, kUsageTable);
    Json table = Json::object();
    for (const auto& [interactionId, data] : asRecord(stored).items()) {
        table[interactionId] = readData(data, values);
    }
    // Comes after the loop, so that all that readData noted is known by then.
    values.keepAsideIfDamaged();
    return table;
}

}  // namespace

QVInteractionUsageData::QVInteractionUsageData() : table_(readTable()) {
    // The callbacks reach table_ through this. listeners_ is declared after table_ and so is
    // destroyed before it.
    for (const auto type : {SystemEvent::Type::suspend, SystemEvent::Type::exit}) {
        listeners_ += require<Application>().on(
            type, [this] { require<QVTableToDisk>().write(table_, kUsageTable); });
    }
}

Json& QVInteractionUsageData::dataOf(const std::string& interactionId) {
    Json& data = table_[interactionId];
    // Indexing an unknown id inserts a null, which becomes an empty record here.
    if (!data.is_object()) data = Json::object();
    return data;
}

}  // namespace qv
