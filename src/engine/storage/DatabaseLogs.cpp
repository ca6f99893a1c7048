#include "engine/storage/DatabaseLogs.hpp"

#include <algorithm>

#include "engine/storage/DatabaseLog.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/LogIndexes.hpp"

namespace engine {

DatabaseLogs::DatabaseLogs(Disk& disk, const GameCommits& gameCommits)
    : disk_(disk), gameCommits_(gameCommits) {}

DatabaseLogs::~DatabaseLogs() = default;

DatabaseLogs::Brought DatabaseLogs::bringToDisk(const std::filesystem::path& database,
                                                Clock::time_point deadline) {
    if (std::error_code ignored; !std::filesystem::exists(database, ignored)) {
        logs_.erase(database);
        failing_.erase(database);
        if (const auto seen = gameCommits_.of(database)) flushedCommits_[database] = seen->commits;
        return {};
    }
    // The game saves across databases, such as a table and the record of where it is.
    if (waitsForAFailingLog(database)) return {.blocked = true};
    std::optional<std::filesystem::path> folder;
    if (gameCommits_.recordsOthers(database)) {
        const auto before = bringOthersFirst(database, deadline);
        if (!before) return {.blocked = true};
        folder = *before;
    }
    const auto seen = gameCommits_.of(database);
    auto found = logs_.find(database);
    if (found == logs_.end()) {
        found =
            logs_.emplace(database, std::make_unique<DatabaseLog>(disk_, gameCommits_, database))
                .first;
        // Its flush failed before the writer let go of it: a flush now may report success
        // without writing what the failed one left.
        if (failing_.contains(database)) found->second->distrust();
    }
    DatabaseLog& log = *found->second;
    DatabaseLog::Flushed flushed;
    try {
        flushed = log.flush();
    } catch (const FileError&) {
        failing_.insert(database);
        throw;
    }
    if (!flushed.done) return {.waiting = true};
    failing_.erase(database);
    if (seen) flushedCommits_[database] = seen->commits;
    if (Clock::now() < deadline) log.copyWhenLarge();
    if (flushed.newName) folder = database.parent_path();
    return {.folder = folder};
}

std::optional<std::optional<std::filesystem::path>> DatabaseLogs::bringOthersFirst(
    const std::filesystem::path& database, Clock::time_point deadline) {
    // A record's commits name what the others held when each was made, which a flush of each that
    // begins after them brings. Their later commits need no flush first, and chasing them would
    // keep back the files saved before them. A record committed meanwhile may name more, so they
    // are looked at again, a few rounds at most for a game that records without pause.
    constexpr int kRounds = 8;
    std::optional<std::filesystem::path> folder;
    for (int round = 0; round < kRounds; ++round) {
        const auto record = gameCommits_.of(database);
        if (!record) break;
        bool brought = false;
        for (const auto& [other, named] : record->othersBefore) {
            if (other == database || named <= flushedCommits_[other]) continue;
            try {
                const Brought outcome = bringToDisk(other, deadline);
                if (outcome.waiting || outcome.blocked) return std::nullopt;
                if (outcome.folder) folder = outcome.folder;
            } catch (const FileError&) {
                // Told by the other's own job, which follows every commit.
                return std::nullopt;
            }
            brought = true;
        }
        if (!brought) break;
    }
    return folder;
}

bool DatabaseLogs::waitsForAFailingLog(const std::filesystem::path& database) const {
    // A record names only what the others hold already: they never wait for it.
    return std::ranges::any_of(failing_, [&](const std::filesystem::path& failing) {
        return failing != database && !gameCommits_.recordsOthers(failing);
    });
}

void DatabaseLogs::release(Clock::time_point deadline) {
    const bool inTime = Clock::now() < deadline;
    // Nothing then keeps a closed database's files in use, which may be moved or replaced next.
    LogIndexes::letGoOfAll();
    // The last connection to close copies its log in, and SQLite flushes the log and then the
    // database, so the databases whose logs are failing go first: the others' tables, and then a
    // record of what they hold, which copies its log in only once theirs are in whole and their
    // logs removed, lest it reach the disk ahead of them. The others copy theirs in only once all
    // those are, lest a later commit reach the disk ahead of theirs.
    for (const bool records : {false, true}) {
        for (auto found = logs_.begin(); found != logs_.end();) {
            if (!failing_.contains(found->first) ||
                gameCommits_.recordsOthers(found->first) != records) {
                ++found;
                continue;
            }
            found->second->letGo(inTime && !(records && waitsForAFailingLog(found->first)));
            found = logs_.erase(found);
        }
        std::erase_if(failing_, [](const std::filesystem::path& database) {
            std::error_code ignored;
            return !std::filesystem::exists(database.string() + "-wal", ignored);
        });
    }
    for (auto& [database, log] : logs_) {
        log->letGo(inTime && failing_.empty());
    }
    logs_.clear();
}

}  // namespace engine
