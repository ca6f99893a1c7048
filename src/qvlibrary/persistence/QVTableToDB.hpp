#pragma once

#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

/// The database backend: each table of a directory is one row of its "tables.db".
namespace qv::QVTableToDB {

std::optional<Json> read(const std::string& fileName = kDefaultTableName,
                         Directory directory = Directory::documents,
                         const std::optional<DefaultTable>& defaultTable = {});

/// Whether the table is stored. A failure is reported and leaves the earlier table as it was.
bool write(const Json& table, const std::string& fileName = kDefaultTableName,
           Directory directory = Directory::documents);

std::string getFilenameInDiskFor(const std::string& fileName);

}  // namespace qv::QVTableToDB
