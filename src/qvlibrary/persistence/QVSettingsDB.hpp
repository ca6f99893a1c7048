#pragma once

#include <optional>
#include <string>
#include <vector>

#include "qvlibrary/persistence/mapper/SqlStore.hpp"

namespace qv {

/// The keys that `QVSettingsDB` holds.
struct ConfigQVSettings {
    struct Entry {
        std::string key;
        std::string defaultValue;
    };

    std::vector<Entry> entries;
};

/// A settings store of texts under configured keys, kept in the library's database.
class QVSettingsDB {
public:
    QVSettingsDB();

    /// Gives each configured key that has no value yet its default.
    void init();

    /// A key that is not configured is not stored.
    void save(const std::string& key, const std::string& value);
    std::optional<std::string> load(const std::string& key) const;

private:
    MappedTable table_{"settings", {}};
    Connection onExit_;
};

}  // namespace qv
