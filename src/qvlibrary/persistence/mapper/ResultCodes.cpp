/*
 * Turns SQLite's primary result codes into text for error messages. Codes from 0 up are looked up
 * by position in an array, and the two step codes, which lie far beyond its end, are compared
 * first.
 */
#include "qvlibrary/persistence/mapper/ResultCodes.hpp"

#include <array>

namespace qv::sql {
namespace {

constexpr int kRow = 100;
constexpr int kDone = 101;

// The position is the result code, so the order must not change: entry 5 is "The database file is
// locked" and entry 19 "Abort due to constraint violation".
constexpr std::array kDescriptions = {
    "Successful result",
    "SQL error or missing database",
    "Internal logic error in SQLite",
    "Access permission denied",
    "Callback routine requested an abort",
    "The database file is locked",
    "A table in the database is locked",
    "A malloc() failed",
    "Attempt to write a readonly database",
    "Operation terminated by sqlite3_interrupt()",
    "Some kind of disk I/O error occurred",
    "The database disk image is malformed",
    "Unknown opcode in sqlite3_file_control()",
    "Insertion failed because database is full",
    "Unable to open the database file",
    "Database lock protocol error",
    "Database is empty",
    "The database schema changed",
    "String or BLOB exceeds size limit",
    "Abort due to constraint violation",
    "Data type mismatch",
    "Library used incorrectly",
    "Uses OS features not supported on host",
    "Authorization denied",
    "Auxiliary database format error",
    "2nd parameter to sqlite3_bind out of range",
    "File opened that is not a database file",
    "Notifications from sqlite3_log()",
    "Warnings from sqlite3_log()",
};

}  // namespace

std::string_view describeResultCode(int code) {
    if (code == kRow) return "sqlite3_step() has another row ready";
    if (code == kDone) return "sqlite3_step() has finished executing";
    // Guards the index: the last entry is 28, so 29 or an extended code such as 2067 gives
    // "Unknown result".
    if (code < 0 || code >= std::ssize(kDescriptions)) return "Unknown result";
    return kDescriptions[static_cast<std::size_t>(code)];
}

}  // namespace qv::sql
