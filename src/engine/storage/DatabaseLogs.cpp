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
    for (auto& [database, log] : logs_) {
        log->letGo(inTime);
    }
    logs_.clear();
}

}  // namespace engine
