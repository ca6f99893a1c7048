#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

constexpr const char* kDefaultTableName = "data.txt";

/// The table that is copied when the asked one is found nowhere.
struct DefaultTable {
    std::string filename = kDefaultTableName;

    /// The documents when absent, except to the file backend, which takes the resources.
    std::optional<Directory> directory;
};

/// A way of keeping tables, as the resolver hands it to the table store. It reports its own
/// failures.
struct TableToDiskBackend {
    std::function<std::optional<Json>(const std::string& fileName, Directory)> read;
    std::function<bool(const Json& table, const std::string& fileName, Directory)> write;

    /// The file of the directory that holds the table.
    std::function<std::string(const std::string& fileName)> getFilenameInDiskFor;

    /// Whether the newest write of the table failed in a way that may pass and is kept, to be
    /// made again: the table reads as that write meanwhile, and holds it once it is made.
    std::function<bool(const std::string& fileName, Directory)> savesLater;
};

}  // namespace qv
