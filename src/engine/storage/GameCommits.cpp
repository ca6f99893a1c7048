/*
 * Counts commits per database under one mutex; one marked as recording others also notes their
 * counts at each of its own commits, so it must be marked before those commits.
 */
#include "engine/storage/GameCommits.hpp"

namespace engine {

void GameCommits::committed(const std::filesystem::path& database, int frames) {
    const std::lock_guard lock(mutex_);
    Seen& seen = databases_[database];
    seen.frames = frames;
    ++seen.commits;
    if (!records_.contains(database)) return;
    for (const auto& [other, its] : databases_) {
        // Leaves out this database too, being marked itself. Another at 3 commits is noted as 3,
        // until this one commits again.
        if (!records_.contains(other)) seen.othersBefore[other] = its.commits;
    }
}

std::optional<GameCommits::Seen> GameCommits::of(const std::filesystem::path& database) const {
    const std::lock_guard lock(mutex_);
    const auto found = databases_.find(database);
    if (found == databases_.end()) return std::nullopt;
    // Copied under the lock, so later commits leave the caller's copy unchanged.
    return found->second;
}

void GameCommits::markRecordsOthers(const std::filesystem::path& database) {
    const std::lock_guard lock(mutex_);
    records_.insert(database);
}

bool GameCommits::recordsOthers(const std::filesystem::path& database) const {
    const std::lock_guard lock(mutex_);
    return records_.contains(database);
}

}  // namespace engine
