#pragma once

#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

/// The database backend: each table of a directory is one row of its "tables.db".
namespace qv::QVTableToDB {

std::optional<Json> read(const std::string& fileName = kDefaultTableName,
                         Directory directory = Directory::documents,
                         const std::optional<DefaultTable>& defaultTable = {});

/// Whether the table is stored. A failure is reported and leaves the earlier table as it was; one
/// that may pass, such as another program's lock, keeps the table, which is read in place of the
/// stored one and written again a second later.
bool write(const Json& table, const std::string& fileName = kDefaultTableName,
           Directory directory = Directory::documents);

std::string getFilenameInDiskFor(const std::string& fileName);

/// Whether a write of the table that failed is kept, to be committed again.
bool savesLater(const std::string& fileName = kDefaultTableName,
                Directory directory = Directory::documents);

}  // namespace qv::QVTableToDB
