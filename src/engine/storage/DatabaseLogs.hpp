#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>

namespace engine {

class DatabaseLog;
class Disk;
class GameCommits;

/// The save writer's care of the databases' write-ahead logs, on the writer's thread alone: a
/// commit stays once its log is flushed, and copying a log into its database never holds up a
/// suspend or an exit.
class DatabaseLogs {
public:
    using Clock = std::chrono::steady_clock;

    /// What bringing a database to the disk left to do.
    struct Brought {
        /// Another connection was writing to the database, so a log whose flush failed could
        /// not be written again yet; it will soon be done.
        bool waiting = false;
        /// Another database's log could not be flushed, and this one waits for it, lest it be on
        /// the disk with commits that came after those of the other.
        bool blocked = false;
        /// A folder whose names must be flushed too: SQLite does not flush the name of a new log,
        /// nor that of a new database.
        std::optional<std::filesystem::path> folder;
    };

    /// Brings what the game committed, as `gameCommits` tells.
    DatabaseLogs(Disk& disk, const GameCommits& gameCommits);
    ~DatabaseLogs();
    DatabaseLogs(const DatabaseLogs&) = delete;
    DatabaseLogs& operator=(const DatabaseLogs&) = delete;

    /// A commit came: the database's log is flushed, and copied into the database once it has
    /// grown large and the deadline allows. Throws a `FileError` that names the file, the step and
    /// the cause; bytes whose flush failed are written again before the next flush.
    Brought bringToDisk(const std::filesystem::path& database,
                        Clock::time_point deadline = Clock::time_point::max());

    /// Whether the database's log could not be flushed, so that the others wait for it.
    bool failing(const std::filesystem::path& database) const {
        return failing_.contains(database);
    }

    /// Closes the connections, at a suspend or an exit. Before the deadline, the last connection of
    /// a database to close copies its log in and removes it, and a log that stays because the game
    /// keeps a connection is started again if it is large; after it the logs stay, on the disk,
    /// for the next launch. While a database's log is failing, the others' logs stay too, and a
    /// record's while a log of what it records is.
    void release(Clock::time_point deadline = Clock::time_point::max());

private:
    /// Whether another database's log failed, whose commits may have come first. A record of
    /// what others hold is never waited for.
    bool waitsForAFailingLog(const std::filesystem::path& database) const;

    /// A database that records what others hold reaches the disk after their commits: brings
    /// each other one that has a commit that the record's newest commit may name and that its
    /// last flush missed. Nothing when one of them cannot be brought yet; otherwise a folder whose
    /// names must be flushed too, if any.
    std::optional<std::optional<std::filesystem::path>> bringOthersFirst(
        const std::filesystem::path& database, Clock::time_point deadline);

    Disk& disk_;
    const GameCommits& gameCommits_;
    std::map<std::filesystem::path, std::unique_ptr<DatabaseLog>> logs_;
    std::set<std::filesystem::path> failing_;
    /// The game's commits to each database that its last flush covered.
    std::map<std::filesystem::path, std::uint64_t> flushedCommits_;
};

}  // namespace engine
