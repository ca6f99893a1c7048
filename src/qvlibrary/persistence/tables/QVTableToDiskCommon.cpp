#include "qvlibrary/persistence/tables/QVTableToDiskCommon.hpp"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/base/FailingOnce.hpp"
#include "engine/storage/DamageCheck.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/persistence/tables/DamagedSaves.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"

namespace qv::QVTableToDiskCommon {
namespace {

using QVErrorAnalytics::sendErrorMessage;

/// What was reported of each database since it last worked, so that a file that goes on failing
/// is reported once for each step and table.
struct FailingDatabases {
    std::map<std::filesystem::path, FailingOnce> files;
    std::filesystem::path working;  ///< The file of the work under way.
};

/// The class's table has other columns than its creation statement gives it, as a file of another
/// program, or of another version, may have.
struct WrongShape {
    std::string columns;
};

void checkShape(const MappedTable& mapped, const Schema& schema) {
    std::string columns;
    for (const SqlRow& row :
         mapped.nrows(sql::raw(fmt::format("PRAGMA table_info({})", schema.table)))) {
        const auto* name = std::get_if<std::string>(&row.at("name"));
        if (!columns.empty()) columns += ", ";
        columns += name ? *name : "?";
    }
    if (columns != schema.columns) throw WrongShape{columns};
}

void close_connection_with_log(MappedTable& mapped) {
    if (const int code = mapped.close_connection(); code != 0) {
        sendErrorMessage(fmt::format("{}: close_connection failed: {}", mapped.name(), code));
    }
}

/// A read that the system does not let through keeps the tables from being written until one
/// does, which the player hears of as of any save that fails. A write that fails is kept and
/// made again, and heard of from there, for this cause until the writer has tried it.
void noteFailing(const Schema& schema, const Access& access, const DatabaseError& error) {
    const std::error_code cause(error.code(), sqliteCategory());
    auto& unsaved = require<UnsavedProgress>();
    if (access.writes) return unsaved.commitFailed(schema.dbFilename, cause);
    const DatabaseError::Kind kind = error.kind();
    if (kind == DatabaseError::Kind::io || kind == DatabaseError::Kind::busy) {
        unsaved.failing(schema.dbFilename, cause);
    }
}

Outcome attempt(MappedTable& mapped, const Schema& schema, const Access& access,
                const Action& work) {
    const auto path = require<Files>().path(schema.dbFilename, access.directory);
    using Place = std::pair<std::filesystem::path, Outcome>;
    for (const auto& [file, outcome] :
         {Place{path, Outcome::damaged}, Place{path.string() + "-wal", Outcome::noLog}}) {
        if (!isNoFile(file)) continue;
        reportFailure(
            fmt::format("{}: establish_connection to '{}' failed", mapped.name(), path.string()),
            DatabaseError(0, fmt::format("{} is not a regular file", file.string())));
        return outcome;
    }
    if (require<SqlStore>().find(path)) {
        sendErrorMessage(fmt::format("{}: trying to re-open connection to database {}",
                                     mapped.name(), path.string()));
    }

    const auto stepFailure = [&](std::string_view step) {
        return fmt::format("{}: {} to '{}' failed", mapped.name(), step, path.string());
    };
    std::string failure = stepFailure("establish_connection");
    auto& failing = require<FailingDatabases>();
    failing.working = path;
    if (schema.recordsOthers) {
        require<Files>().writer().gameCommits().markRecordsOthers(std::filesystem::absolute(path));
    }
    try {
        mapped.establish_connection(path);
        const Connection whileOpen([&mapped] { close_connection_with_log(mapped); });

        failure = stepFailure("execute sql_create");
        const auto makeAndWork = [&] {
            mapped.execute(sql::raw(schema.sql_create));
            checkShape(mapped, schema);
            failure = access.failure;
            work();
        };
        // A new file's table and its first rows then reach the disk in one commit.
        if (access.writes) {
            mapped.transaction(makeAndWork);
        } else {
            makeAndWork();
        }
        failing.files.erase(path);
        require<UnsavedProgress>().saved(schema.dbFilename);
        return Outcome::done;
    } catch (const WrongShape& wrong) {
        // It goes aside like a damaged one.
        reportFailure(failure,
                      DatabaseError(0, fmt::format("the table {} has the columns {}, not {}",
                                                   schema.table, wrong.columns, schema.columns)));
        return Outcome::damaged;
    } catch (const DatabaseError& error) {
        reportFailure(failure, error);
        // A read error, or a page that a failed write-back left wrong in the system's memory,
        // looks the same to a connection as damage; only a fresh look at the bytes tells.
        if (error.kind() == DatabaseError::Kind::damaged &&
            soundnessOf(path) == Soundness::damaged) {
            return Outcome::damaged;
        }
        noteFailing(schema, access, error);
        return error.kind() == DatabaseError::Kind::other ? Outcome::failed : Outcome::held;
    }
}

/// The log goes aside with its database; a new database would otherwise have it played into it.
/// A log that is no file goes aside alone, as it holds no commits, and the database goes on. Its
/// index goes either way. The writer is done with the file first; while it is not, the file stays,
/// and the next use tries again.
bool moveAside(const MappedTable& mapped, const std::string& database, Directory directory,
               Outcome outcome) {
    const auto& files = require<Files>();
    const std::string fileName = outcome == Outcome::noLog ? database + "-wal" : database;
    try {
        const auto busy = files.writer().finish(SaveWriter::kAtSuspend);
        const auto path = std::filesystem::absolute(files.path(database, directory));
        if (std::ranges::find(busy, path) != busy.end()) return false;
        const std::string aside = nameForDamaged(fileName, directory);
        files.rename(fileName, aside, directory);
        if (outcome == Outcome::damaged && files.exists(fileName + "-wal", directory)) {
            files.rename(fileName + "-wal", aside + "-wal", directory);
        }
        files.remove(database + "-shm", directory);
        DamagedSaves::tellKeptAside(fileName, aside);
        require<UnsavedProgress>().saved(fileName);
        return true;
    } catch (const FileError& error) {
        sendErrorMessage(fmt::format("{}: Failed to keep the damaged database aside: {}",
                                     mapped.name(), error.what()));
        // Nothing is written into it until it is kept aside.
        require<UnsavedProgress>().failing(fileName, error.cause());
        return false;
    }
}

}  // namespace

void reportFailure(const std::string& failure, const DatabaseError& error) {
    auto& failing = require<FailingDatabases>();
    if (failing.files[failing.working].failed(failure)) {
        sendErrorMessage(fmt::format("{}: {}", failure, error.what()));
    }
}

bool isMade(const Schema& schema, Directory directory) {
    return require<Files>().exists(schema.dbFilename, directory);
}

Outcome withConnection(MappedTable& mapped, const Schema& schema, const Access& access,
                       const Action& work) {
    const Outcome outcome = attempt(mapped, schema, access, work);
    if (outcome != Outcome::damaged && outcome != Outcome::noLog) return outcome;
    // A read of a database begun anew finds nothing, and makes nothing. One that stays where it
    // is cannot be written over, as it cannot be opened.
    if (!moveAside(mapped, schema.dbFilename, access.directory, outcome) ||
        (outcome == Outcome::damaged && !access.writes)) {
        return outcome;
    }
    return attempt(mapped, schema, access, work);
}

}  // namespace qv::QVTableToDiskCommon
