#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

struct sqlite3;

namespace engine {

class Disk;

/// The save writer's care of the databases' write-ahead logs: it brings their commits to the disk
/// on the writer's thread, through connections of its own. Only the writer's thread uses it.
class DatabaseLogs {
public:
    /// What bringing a database to the disk left to do.
    struct Brought {
        /// A reader of the database kept part of the log from being copied in; it will soon be
        /// gone.
        bool waiting = false;
        /// A folder whose names must be flushed too: SQLite does not flush a new database's name.
        std::optional<std::filesystem::path> folder;
    };

    explicit DatabaseLogs(Disk& disk);
    ~DatabaseLogs();
    DatabaseLogs(const DatabaseLogs&) = delete;
    DatabaseLogs& operator=(const DatabaseLogs&) = delete;

    /// The database's log is flushed and copied into it, which flushes the database. Throws a
    /// `FileError` that names the database.
    Brought bringToDisk(const std::filesystem::path& database);

    /// Closes the connections; the last one of a database to close removes its log.
    void release();

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    sqlite3* connectionTo(const std::filesystem::path& database);

    Disk& disk_;
    std::set<std::filesystem::path> seen_;
    /// Kept open between checkpoints, so that the log stays for the game's connections and no
    /// checkpoint waits for the log to be made again.
    std::map<std::filesystem::path, Connection> connections_;
};

}  // namespace engine
