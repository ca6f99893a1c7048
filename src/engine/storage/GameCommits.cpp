#include "engine/storage/GameCommits.hpp"

#include <mutex>
#include <set>

namespace engine::GameCommits {
namespace {

struct Committed {
    std::mutex mutex;
    std::map<std::filesystem::path, Seen> databases;
    std::set<std::filesystem::path> records;
};

Committed& committedTo() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new Committed;
    return *instance;
}

}  // namespace

void committed(const std::filesystem::path& database, int frames) {
    auto& all = committedTo();
    const std::lock_guard lock(all.mutex);
    Seen& seen = all.databases[database];
    seen.frames = frames;
    ++seen.commits;
    if (!all.records.contains(database)) return;
    for (const auto& [other, its] : all.databases) {
        if (!all.records.contains(other)) seen.othersBefore[other] = its.commits;
    }
}

std::optional<Seen> of(const std::filesystem::path& database) {
    auto& all = committedTo();
    const std::lock_guard lock(all.mutex);
    const auto found = all.databases.find(database);
    if (found == all.databases.end()) return std::nullopt;
    return found->second;
}

std::map<std::filesystem::path, Seen> all() {
    auto& all = committedTo();
    const std::lock_guard lock(all.mutex);
    return all.databases;
}

void markRecordsOthers(const std::filesystem::path& database) {
    auto& all = committedTo();
    const std::lock_guard lock(all.mutex);
    all.records.insert(database);
}

bool recordsOthers(const std::filesystem::path& database) {
    auto& all = committedTo();
    const std::lock_guard lock(all.mutex);
    return all.records.contains(database);
}

}  // namespace engine::GameCommits
