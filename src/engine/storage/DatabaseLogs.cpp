#include "engine/storage/DatabaseLogs.hpp"

#include "engine/storage/DatabaseLog.hpp"
#include "engine/storage/Files.hpp"

namespace engine {

DatabaseLogs::DatabaseLogs(Disk& disk) : disk_(disk) {}

DatabaseLogs::~DatabaseLogs() = default;

DatabaseLogs::Brought DatabaseLogs::bringToDisk(const std::filesystem::path& database,
                                                Clock::time_point deadline) {
    if (std::error_code ignored; !std::filesystem::exists(database, ignored)) {
        logs_.erase(database);
        failing_.erase(database);
        return {};
    }
    // The game saves across databases, such as a table and the record of where it is.
    if (!failing_.empty() && !failing_.contains(database)) return {.blocked = true};
    auto found = logs_.find(database);
    if (found == logs_.end()) {
        found = logs_.emplace(database, std::make_unique<DatabaseLog>(disk_, database)).first;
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
    if (Clock::now() < deadline) log.copyWhenLarge();
    if (!flushed.newName) return {};
    return {.folder = database.parent_path()};
}

void DatabaseLogs::release(Clock::time_point deadline) {
    const bool inTime = Clock::now() < deadline;
    // The last connection to close copies its log in, and SQLite flushes the database then, so
    // the databases whose logs are failing go first. The others copy theirs in only once those
    // are in whole and their logs removed, lest a later commit reach the disk ahead of theirs.
    for (const std::filesystem::path& database : failing_) {
        if (const auto found = logs_.find(database); found != logs_.end()) {
            found->second->letGo(inTime);
            logs_.erase(found);
        }
    }
    std::erase_if(failing_, [](const std::filesystem::path& database) {
        std::error_code ignored;
        return !std::filesystem::exists(database.string() + "-wal", ignored);
    });
    for (auto& [database, log] : logs_) {
        log->letGo(inTime && failing_.empty());
    }
    logs_.clear();
}

}  // namespace engine
