/*
 * Keeps the native keys as one JSON object in a file, which is read afresh for each call and
 * written whole after a change. A `FileError` is recorded in `Faults` and goes no further: a
 * lookup then finds nothing, and a store is not kept.
 */
#include "desktop/standins/ads/KeyStoreStandIn.hpp"

#include "desktop/Prelude.hpp"
#include "engine/base/Faults.hpp"
#include "engine/base/Journal.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {
namespace {

constexpr const char* kFile = "NativeKeys.json";

Json readKeys() {
    try {
        const auto text = require<Files>().read(kFile, Directory::caches);
        return asRecord(parseJson(text.value_or("")).value_or(Json()));
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
        return Json::object();
    }
}

}  // namespace

std::optional<std::string> KeyStoreStandIn::retrieveKey(const std::string& key) {
    require<Journal>().note(kName, "retrieveKey", {{"key", key}});
    return asText(field(readKeys(), key));
}

void KeyStoreStandIn::storeKey(const std::string& key, const std::optional<std::string>& value) {
    // The journal gets the key without its value.
    require<Journal>().note(kName, "storeKey", {{"key", key}});
    Json keys = readKeys();
    if (value) {
        keys[key] = *value;
    } else if (keys.erase(key) == 0) {
        return;
    }
    try {
        require<Files>().write(kFile, Directory::caches, toJsonText(keys));
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
}

}  // namespace desktop
