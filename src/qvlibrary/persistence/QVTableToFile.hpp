#pragma once

#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

/// The file backend: each table is a JSON file of its own name. It is also used directly.
namespace qv::QVTableToFile {

/// Nothing when there is no such file or, with a report, when it cannot be read or decoded.
std::optional<Json> read(const std::string& fileName = kDefaultTableName,
                         Directory directory = Directory::documents,
                         const std::optional<DefaultTable>& defaultTable = {});

/// Whether the table is stored. A failure is reported and leaves the earlier file as it was.
bool write(const Json& table, const std::string& fileName = kDefaultTableName,
           Directory directory = Directory::documents);

/// The name itself, with any "/" escaped: only the resources have folders.
std::string getFilenameInDiskFor(const std::string& fileName);

/// Whether a write of the table that failed is kept, to be written again by the save writer.
bool savesLater(const std::string& fileName = kDefaultTableName,
                Directory directory = Directory::documents);

using QVIO::readContentsOfFile;

}  // namespace qv::QVTableToFile
