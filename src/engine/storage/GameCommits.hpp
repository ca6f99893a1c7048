#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>

namespace engine {

/// What the game's connections have committed to each database, as SQLite tells at each commit,
/// for the save writer: how long the log is by its commits, which a commit still being written does
/// not swell, and which commits came since the writer last flushed it.
namespace GameCommits {

struct Seen {
    int frames = 0;  ///< In the log after the last commit.
    std::uint64_t commits = 0;
    /// Of a database that records others: their commits when it last committed, which that
    /// commit may name.
    std::map<std::filesystem::path, std::uint64_t> othersBefore;
};

void committed(const std::filesystem::path& database, int frames);

/// Nothing when no connection of the game's has committed to it.
std::optional<Seen> of(const std::filesystem::path& database);

std::map<std::filesystem::path, Seen> all();

/// The database's commits name what others hold, such as a record of where each table is kept:
/// its log reaches the disk only once the others' commits are there.
void markRecordsOthers(const std::filesystem::path& database);
bool recordsOthers(const std::filesystem::path& database);

}  // namespace GameCommits
}  // namespace engine
