#include "qvlibrary/persistence/tables/QVTableToDiskCommon.hpp"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/base/FailingOnce.hpp"
#include "engine/storage/DamageCheck.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv::QVTableToDiskCommon {
namespace {

using QVErrorAnalytics::sendErrorMessage;

/// What was reported of each database since it last worked, so that a file that goes on failing
/// is reported once for each step and table.
struct FailingDatabases {
    std::map<std::filesystem::path, FailingOnce> files;
    std::filesystem::path working;  ///< The file of the work under way.
};

Outcome attempt(MappedTable& mapped, const Schema& schema, const Access& access,
                const Action& work) {
    const auto path = require<Files>().path(schema.dbFilename, access.directory);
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
    try {
        Database& database = mapped.establish_connection(path);
        const Connection whileOpen([&mapped] { mapped.close_connection(); });

        failure = stepFailure("execute sql_create");
        const auto makeAndWork = [&] {
            mapped.execute(sql::raw(schema.sql_create));
            failure = access.failure;
            work();
        };
        // A new file's table and its first rows then reach the disk in one commit.
        if (access.writes) {
            database.transaction(makeAndWork);
        } else {
            makeAndWork();
        }
        failing.files.erase(path);
        return Outcome::done;
    } catch (const DatabaseError& error) {
        reportFailure(failure, error);
        if (error.kind() != DatabaseError::Kind::damaged) return Outcome::failed;
        // A read error, or a page that a failed write-back left wrong in the system's memory,
        // looks the same to a connection as damage; only a fresh look at the bytes tells.
        return soundnessOf(path) == Soundness::damaged ? Outcome::damaged : Outcome::failed;
    }
}

/// The log goes aside with its database; a new database would otherwise have it played into it.
/// The writer is done with the file first; while it is not, the file stays, and the next write
/// tries again.
bool moveAside(const MappedTable& mapped, const std::string& fileName, Directory directory) {
    const auto& files = require<Files>();
    try {
        const auto busy = files.writer().finish(SaveWriter::kAtSuspend);
        const auto path = std::filesystem::absolute(files.path(fileName, directory));
        if (std::ranges::find(busy, path) != busy.end()) return false;
        const std::string aside = nameForDamaged(fileName, directory);
        files.rename(fileName, aside, directory);
        if (files.exists(fileName + "-wal", directory)) {
            files.rename(fileName + "-wal", aside + "-wal", directory);
        }
        files.remove(fileName + "-shm", directory);
        return true;
    } catch (const FileError& error) {
        sendErrorMessage(fmt::format("{}: Failed to keep the damaged database aside: {}",
                                     mapped.name(), error.what()));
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
    if (outcome == Outcome::damaged && access.writes &&
        moveAside(mapped, schema.dbFilename, access.directory)) {
        return attempt(mapped, schema, access, work);
    }
    return outcome;
}

}  // namespace qv::QVTableToDiskCommon
