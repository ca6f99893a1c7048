#pragma once

#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"

/// The connection steps of the mapped classes that have one SQLite file in each directory.
namespace qv::QVTableToDiskCommon {

struct Schema {
    const char* dbFilename;
    const char* sql_create;
};

struct Access {
    Directory directory;

    /// A file that is damaged on the disk is moved aside and begun anew, but only for the sake of
    /// a write.
    bool writes = false;

    /// What the report of a failure of the work begins with.
    std::string failure;
};

enum class Outcome {
    done,
    damaged,  ///< The file is damaged as it lies on the disk: a fresh launch would find it so.
    failed,   ///< It may work later, and the file may well hold the tables.
};

/// Opens the class's file, makes its table when that is missing, does the work and closes the file.
/// Every failure is reported, but for one that was reported since the file last worked.
Outcome withConnection(MappedTable& mapped, const Schema& schema, const Access& access,
                       const Action& work);

/// Whether the class's file is there. Opening one that is not would make it, so a read that
/// finds nothing there need not open it.
bool isMade(const Schema& schema, Directory directory);

/// Reports a failure of the work under way, as `withConnection` does.
void reportFailure(const std::string& failure, const DatabaseError& error);

/// The first row whose column holds the text. A search that fails is reported and finds nothing,
/// so that a write goes on with a new row; a damaged file is left to `withConnection`.
template <class Row, class Key>
std::optional<Row> searchFirst(const MappedClass<Row, Key>& rows, const std::string& column,
                               const std::string& text, const std::string& failure) {
    try {
        return rows.findFirst(column, text);
    } catch (const DatabaseError& error) {
        if (error.kind() == DatabaseError::Kind::damaged) throw;
        reportFailure(failure, error);
        return std::nullopt;
    }
}

}  // namespace qv::QVTableToDiskCommon
