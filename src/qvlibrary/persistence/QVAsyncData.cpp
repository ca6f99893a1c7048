/*
 * Keeps a JSON record in memory and tells listeners on the shared bus of its changes. Writes,
 * clears and restores lead to `sendDataNotification`, which finds the key's path and posts through
 * `notifyWithPrefix`. The disk is written in `overwriteSavedData`, which a plain write or clear
 * does not call.
 */
#include "qvlibrary/persistence/QVAsyncData.hpp"

#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {

QVAsyncData::QVAsyncData(Config config) : config_(std::move(config)) {
    for (auto& [key, path] : config_.dataNotifications) {
        if (path.empty()) path = {key};
    }
}

Json QVAsyncData::peekDataFile(const std::optional<std::string>& key, const std::string& filename) {
    const Json saved = require<QVTableToDisk>().read(filename).value_or(nullptr);
    return key ? field(saved, *key) : asRecord(saved);
}

void QVAsyncData::writeLocalData(const std::string& key, Json value) {
    // Writing 3 over 3 posts nothing, but writing [1] over [1] posts again. Numbers compare by
    // value, so 1.0 over 1 is skipped too and the stored 1 stays.
    if (const Json& stored = getLocalData(key); !stored.is_structured() && stored == value) return;
    // `key` may lie within the value that is replaced.
    const std::string changed = key;  // NOLINT(performance-unnecessary-copy-initialization)
    if (value.is_null()) {
        data_.erase(changed);
    } else {
        data_[changed] = std::move(value);
    }
    // Sent after the change, so a listener that reads the key back gets the new value.
    sendDataNotification(changed);
}

void QVAsyncData::writeLocalDataAndSave(const std::string& key, Json value) {
    writeLocalData(key, std::move(value));
    overwriteSavedData();
}

void QVAsyncData::clearLocalData() {
    data_.clear();
    notifyAllCurrentData();
}

void QVAsyncData::clearLocalDataAndSave() {
    clearLocalData();
    overwriteSavedData();
}

void QVAsyncData::overwriteSavedData() const {
    require<QVTableToDisk>().write(data_, config_.filename);
}

void QVAsyncData::restoreLocalData() {
    clearLocalData();
    const Json saved = require<QVTableToDisk>().read(config_.filename).value_or(nullptr);
    SavedValues values("QVAsyncData", saved, config_.filename);
    for (const auto& [key, value] : asRecord(saved).items()) {
        // The loop goes on after a bad value, so the other keys are still restored.
        if (config_.readable && !config_.readable(key, value)) {
            values.noteUnreadable();
            continue;
        }
        writeLocalData(key, value);
    }
    values.keepAsideIfDamaged();
}

void QVAsyncData::hibernateData() {
    // Saving after the clear would store an empty table.
    overwriteSavedData();
    clearLocalData();
}

void QVAsyncData::notifyAllCurrentData() {
    // A listener may write a new key and so add a path during this loop; insertion into a
    // `std::map` leaves its iterators valid.
    for (const auto& [key, path] : config_.dataNotifications) {
        sendDataNotification(key);
    }
}

void QVAsyncData::sendDataNotification(const std::string& key) {
    auto& paths = config_.dataNotifications;
    // The path stays once added, so a later clear reaches this key's listeners as well.
    if (!config_.staticFields) paths.try_emplace(key, SignalPath{key});

    const auto path = paths.find(key);
    const Json& value = getLocalData(key);
    if (path != paths.end() && (config_.shouldNotifyNils || !value.is_null())) {
        notifyWithPrefix(path->second, value, key);
    }
}

void QVAsyncData::notifyWithPrefix(const SignalPath& path, Json value, std::string key) const {
    // With the prefix {a, b} and the path {c}, the signal is posted under {a, b, c}.
    SignalPath whole = config_.notificationsPrefix;
    whole.insert(whole.end(), path.begin(), path.end());
    sharedBus().notify(DataSignal(std::move(whole)), value, key);
}

}  // namespace qv
