#pragma once

#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

/// The connection steps of the mapped classes that have one SQLite file in each directory.
namespace qv::QVTableToDiskCommon {

struct Schema {
    const char* dbFilename;
    const char* sql_create;
};

struct Access {
    Directory directory;

    /// A damaged file is moved aside and begun anew, but only for the sake of a write.
    bool writes = false;

    /// What the report of a failure of the work begins with.
    std::string failure;
};

enum class Outcome { done, damaged, failed };

/// Opens the class's file, makes its table when that is missing, does the work and closes the file.
/// Every failure is reported.
Outcome withConnection(MappedTable& mapped, const Schema& schema, const Access& access,
                       const Action& work);

}  // namespace qv::QVTableToDiskCommon
