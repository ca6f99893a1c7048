#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

struct TableMetadata {
    std::string filename;
    std::string usedModulePath;  ///< The backend that last wrote the table through the store.

    bool operator==(const TableMetadata&) const = default;
};

/// Each directory's record of which backend holds which table. Failures are reported.
namespace QVTableToDiskMetadata {

constexpr const char* kDbFilename = "QVTableToDiskMetadata.db";

std::optional<std::string> usedModulePath(const std::string& filename, Directory directory);
void record(const TableMetadata& metadata, Directory directory);

/// Nothing when the database cannot be read.
std::optional<std::vector<TableMetadata>> all(Directory directory);

}  // namespace QVTableToDiskMetadata
}  // namespace qv
