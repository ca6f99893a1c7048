#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qvlibrary/persistence/tables/QVTableToDiskMetadata.hpp"
#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

namespace qv {

/// The table store's backends, by module path. Without it the database backend writes, or on the
/// simulator the file backend.
struct QVTableToDiskConfig {
    std::string primary;

    /// Tried in order when the recorded backend gives nothing; the file backend alone when absent.
    std::optional<std::vector<std::string>> fallback;
};

/// The one door through which the library saves and loads its named tables. Nothing is cached: an
/// owner reads its table once, keeps it in memory and writes it whole after a change.
class QVTableToDisk {
public:
    QVTableToDisk();

    /// Asks the backend that last wrote the table, then the fallbacks.
    std::optional<Json> read(const std::string& filename = kDefaultTableName,
                             Directory directory = Directory::documents,
                             const std::optional<DefaultTable>& defaultTable = {});

    /// Whether the table is stored. A failure is reported and leaves the earlier table as it was.
    bool write(const Json& data, const std::string& filename = kDefaultTableName,
               Directory directory = Directory::documents);

    /// Turned on before saved files are replaced, so that nothing is saved over them.
    void setIgnoringWrites(bool enabled);

    static std::string getMetadataDatabaseFilename() { return QVTableToDiskMetadata::kDbFilename; }

    /// Nothing when the metadata database cannot be opened.
    static std::optional<std::vector<TableMetadata>> getAllMetadata(
        Directory directory = Directory::documents) {
        return QVTableToDiskMetadata::all(directory);
    }

private:
    std::optional<Json> find(const std::string& filename, Directory directory) const;

    std::string primaryPath_;
    Ref<TableToDiskBackend> primary_;
    std::vector<Ref<TableToDiskBackend>> fallback_;
};

}  // namespace qv
