#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/Signal.hpp"

namespace qv {

/// Asks the owners of saved tables to save them now.
inline const Signal<> kQVCommitDataToDisk{"kQVCommitDataToDisk"};

/// The values of keys that were never written.
struct QVSettingsConfig {
    Json defaults = Json::object();
};

/// The library-wide store of small values. It is saved whole after each change, on suspend and
/// exit, and on `kQVCommitDataToDisk`. A null value stands for an absent one.
class QVSettingsFile {
public:
    QVSettingsFile();

    /// The stored value, else the fallback, else the configured default, else null.
    Json read(std::string_view key, const Json& fallback = nullptr) const;

    /// The stored value as `as` reads it (`asBool`, `asInt` and the like); nothing for an absent
    /// key. A value that it cannot read, of another type or out of range, makes the saved table
    /// damaged: the table is kept aside and the player told, once, and the key is dropped, so that
    /// the values that can be read go on.
    template <class Read>
    auto readAs(std::string_view key, Read as) -> decltype(as(Json())) {
        const Json& stored = field(record_, key);
        if (stored.is_null()) return std::nullopt;
        auto value = as(stored);
        if (!value) dropUnreadable(key);
        return value;
    }

    // Checked reads: an absent key, or one that cannot be read, gives the fallback.
    bool readBool(std::string_view key, bool fallback) {
        return readAs(key, asBool).value_or(fallback);
    }
    int readInt(std::string_view key, int fallback) {
        return readAs(key, asInt).value_or(fallback);
    }
    double readNumber(std::string_view key, double fallback) {
        return readAs(key, asNumber).value_or(fallback);
    }
    std::string readText(std::string_view key, const std::string& fallback) {
        return readAs(key, asText).value_or(fallback);
    }

    /// A null value removes the key.
    void write(const std::string& key, Json value, bool dontSave = false);

    void save() const;

    /// The record itself. What is changed through it waits for the next save.
    Json& get() { return record_; }

private:
    void dropUnreadable(std::string_view key);

    Json record_;
    bool keptAside_ = false;
    Connections connections_;
};

using QVSettings = QVSettingsFile;

}  // namespace qv
