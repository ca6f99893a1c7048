#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>

namespace engine {

/// What the game's connections have committed to each database, as SQLite tells at each commit,
/// for the save writer that brings them to the disk: how long the log is by its commits, which a
/// commit still being written does not swell, and which commits came since the writer last flushed
/// it. Each writer has its own, so that what a run committed is forgotten with its writer.
class GameCommits {
public:
    struct Seen {
        int frames = 0;  ///< In the log after the last commit.
        std::uint64_t commits = 0;
        /// Of a database that records others: their commits when it last committed, which that
        /// commit may name.
        std::map<std::filesystem::path, std::uint64_t> othersBefore;
    };

    void committed(const std::filesystem::path& database, int frames);

    /// Nothing when no connection of the game's has committed to it.
    std::optional<Seen> of(const std::filesystem::path& database) const;

    /// The database's commits name what others hold, such as a record of where each table is
    /// kept: its log reaches the disk only once the others' commits are there.
    void markRecordsOthers(const std::filesystem::path& database);
    bool recordsOthers(const std::filesystem::path& database) const;

private:
    mutable std::mutex mutex_;
    std::map<std::filesystem::path, Seen> databases_;
    std::set<std::filesystem::path> records_;
};

}  // namespace engine
