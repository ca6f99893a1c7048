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

    // Checked reads: a key that is absent or holds another type gives the fallback.
    bool readBool(std::string_view key, bool fallback) const;
    int readInt(std::string_view key, int fallback) const;
    double readNumber(std::string_view key, double fallback) const;
    std::string readText(std::string_view key, const std::string& fallback) const;

    /// A null value removes the key.
    void write(const std::string& key, Json value, bool dontSave = false);

    void save() const;

    /// The record itself. What is changed through it waits for the next save.
    Json& get() { return record_; }

private:
    Json record_;
    Connections connections_;
};

using QVSettings = QVSettingsFile;

}  // namespace qv
