#pragma once

#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"

/// The connection steps of the mapped classes that have one SQLite file in each directory.
namespace qv::QVTableToDiskCommon {

struct Schema {
    const char* dbFilename;
    const char* sql_create;
    const char* table;
    const char* columns;  ///< As its creation statement gives them, in their order.

    /// Its rows name what the other files hold: they reach the disk first.
    bool recordsOthers = false;
};

struct Access {
    Directory directory;

    /// Whether the work changes the file; a read of one that is damaged on the disk leaves it
    /// missing, for the next write to begin anew.
    bool writes = false;

    /// What the report of a failure of the work begins with.
    std::string failure;
};

enum class Outcome {
    done,
    damaged,  ///< The file is damaged as it lies on the disk: a fresh launch would find it so.
    noLog,    ///< What lies in the place of the file's log is no file.
    /// It may pass, and the file may well hold the tables: a lock, a read or write error, or
    /// damage that the disk does not show.
    held,
    failed,
};

/// Opens the class's file, makes its table when that is missing, does the work and closes the file.
/// Every failure is reported, but for one that was reported since the file last worked, and the
/// player is told once of a file that cannot be used. A file that is damaged on the disk, or is no
/// file, is kept aside, and begun anew for a write; a log that is no file is kept aside alone.
Outcome withConnection(MappedTable& mapped, const Schema& schema, const Access& access,
                       const Action& work);

/// Whether the class's file is there. Opening one that is not would make it.
bool isMade(const Schema& schema, Directory directory);

/// Reports a failure of the work under way, as `withConnection` does.
void reportFailure(const std::string& failure, const DatabaseError& error);

/// The first row whose column holds the text. A search that fails is reported and finds nothing,
/// so that a write goes on with a new row; one that may pass, or damage, is then left to
/// `withConnection`, which reports the failed work too.
template <class Row, class Key>
std::optional<Row> searchFirst(const MappedClass<Row, Key>& rows, const std::string& column,
                               const std::string& text, const std::string& failure) {
    try {
        return rows.findFirst(column, text);
    } catch (const DatabaseError& error) {
        reportFailure(failure, error);
        if (error.kind() != DatabaseError::Kind::other) throw;
        return std::nullopt;
    }
}

}  // namespace qv::QVTableToDiskCommon
