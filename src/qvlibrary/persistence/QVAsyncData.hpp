#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

/// A record in memory that posts a signal on the shared bus whenever a key's value changes, and
/// that is saved and restored as one table. A null value stands for an absent one.
class QVAsyncData {
public:
    static constexpr const char* kDefaultFilename = "qvasyncdata.json";

    /// Carries the key's value and the key.
    using DataSignal = Signal<Json, std::string>;

    struct Config {
        std::string filename = kDefaultFilename;

        /// The path of each key's signal, after the prefix. An empty path is the key itself.
        std::map<std::string, SignalPath> dataNotifications;
        SignalPath notificationsPrefix;
        bool shouldNotifyNils = true;

        /// Only the keys of `dataNotifications` have signals.
        bool staticFields = false;

        /// Whether a saved value can be restored under its key. One that cannot damages the saved
        /// table and is left out. When unset, every value can.
        std::function<bool(const std::string& key, const Json& value)> readable;
    };

    explicit QVAsyncData(Config config);

    /// A saved table, or one value of it, read without a store.
    static Json peekDataFile(const std::optional<std::string>& key = {},
                             const std::string& filename = kDefaultFilename);

    const Json& getLocalData() const { return data_; }
    const Json& getLocalData(std::string_view key) const { return field(data_, key); }

    /// Posts the key's signal, unless it is a plain value that is written again.
    void writeLocalData(const std::string& key, Json value);
    void writeLocalDataAndSave(const std::string& key, Json value);

    void clearLocalData();
    void clearLocalDataAndSave();
    void overwriteSavedData() const;

    /// Listeners see the keys go absent and then take their saved values. A saved table that is
    /// no record restores nothing.
    void restoreLocalData();

    /// Saves, then clears.
    void hibernateData();

    void notifyAllCurrentData();
    void sendDataNotification(const std::string& key);
    void notifyWithPrefix(const SignalPath& path, Json value, std::string key) const;

private:
    Config config_;
    Json data_ = Json::object();
};

}  // namespace qv
