/*
 * Sorts an error code into the kind of fault that a player is told of, by looking it up in one of
 * two tables chosen by the code's category. A category or a value that neither table covers gives
 * `other`, as does a code that holds no error.
 */
#include "engine/storage/SaveFaults.hpp"

#include <cerrno>
#include <utility>

#include <sqlite3.h>

#include "engine/storage/Database.hpp"

namespace engine {
namespace {

constexpr std::pair<int, SaveFault> kSystemFaults[] = {
    {ENOSPC, SaveFault::noSpace},  {EDQUOT, SaveFault::noSpace}, {EFBIG, SaveFault::noSpace},
    {EROFS, SaveFault::readOnly},  {EIO, SaveFault::diskErrors}, {EACCES, SaveFault::forbidden},
    {EPERM, SaveFault::forbidden},
};

constexpr std::pair<int, SaveFault> kDatabaseFaults[] = {
    {SQLITE_FULL, SaveFault::noSpace},     {SQLITE_READONLY, SaveFault::readOnly},
    {SQLITE_IOERR, SaveFault::diskErrors}, {SQLITE_CORRUPT, SaveFault::damaged},
    {SQLITE_NOTADB, SaveFault::damaged},   {SQLITE_BUSY, SaveFault::locked},
    {SQLITE_LOCKED, SaveFault::locked},    {SQLITE_PERM, SaveFault::forbidden},
};

}  // namespace

SaveFault faultOf(std::error_code cause) {
    if (cause.category() == sqliteCategory()) {
        for (const auto& [code, fault] : kDatabaseFaults) {
            // SQLite keeps the primary code in the low byte of an extended one: SQLITE_IOERR_FSYNC
            // is 1034, and 1034 & 0xff is 10, SQLITE_IOERR, so it counts as `diskErrors`.
            if ((cause.value() & 0xff) == code) return fault;
        }
    } else if (cause && cause.category() == std::generic_category()) {
        for (const auto& [code, fault] : kSystemFaults) {
            if (cause.value() == code) return fault;
        }
    }
    return SaveFault::other;
}

}  // namespace engine
