#include "engine/storage/DatabaseLogs.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/Files.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void failInDatabase(const fs::path& path, sqlite3* connection) {
    throw FileError(fmt::format("{}: {}", path.string(),
                                connection ? sqlite3_errmsg(connection) : "out of memory"),
                    FileError::Step::write);
}

}  // namespace

DatabaseLogs::DatabaseLogs(Disk& disk) : disk_(disk) {}

DatabaseLogs::~DatabaseLogs() = default;

DatabaseLogs::Brought DatabaseLogs::bringToDisk(const fs::path& database) {
    if (std::error_code ignored; !fs::exists(database, ignored)) {
        connections_.erase(database);
        return {};
    }
    sqlite3* connection = connectionTo(database);
    // A connection finds the log at its first read.
    sqlite3_exec(connection, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    int logged = 0;
    int copied = 0;
    const int done =
        sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    if (done == SQLITE_BUSY || done == SQLITE_LOCKED) return {.waiting = true};
    if (done != SQLITE_OK) failInDatabase(database, connection);
    if (copied < logged) return {.waiting = true};
    if (!seen_.insert(database).second) return {};
    return {.folder = database.parent_path()};
}

void DatabaseLogs::release() {
    connections_.clear();
}

sqlite3* DatabaseLogs::connectionTo(const fs::path& database) {
    auto found = connections_.find(database);
    if (found == connections_.end()) {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
        Connection connection(opened, sqlite3_close_v2);
        if (result != SQLITE_OK) failInDatabase(database, opened);
        found = connections_.emplace(database, std::move(connection)).first;
    }
    return found->second.get();
}

}  // namespace engine
