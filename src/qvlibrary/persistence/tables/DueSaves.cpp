/*
 * Holds saves that failed in a map, one entry for each directory and file, and runs them again
 * from a repeating timer and at a suspend and an exit. Running a save only calls its stored
 * function; the entry stays until `landed` or `forgetAll` removes it, or `failed` replaces it. The
 * timer starts with the first failure and is cancelled once the map is empty.
 */
#include "qvlibrary/persistence/tables/DueSaves.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/Application.hpp"
#include "engine/storage/DirectoryNames.hpp"

namespace qv {
namespace {

constexpr Millis kAgainAfter{1000};

}  // namespace

DueSaves::DueSaves() {
    onSuspend_ = require<Application>().on(SystemEvent::Type::suspend, [this] { makeAgain(); });
    onExit_ = require<Application>().on(SystemEvent::Type::exit, [this] { makeAgain(); });
}

std::string DueSaves::keyOf(const std::string& file, Directory directory) {
    return fmt::format("{}/{}", nameOf(directory), file);
}

void DueSaves::failed(const std::string& file, Directory directory, Save save,
                      std::error_code cause) {
    const std::string key = keyOf(file, directory);
    const auto held = due_.find(key);
    // A save that goes on failing is due since its first failure.
    const bool first = held == due_.end();
    // If A fails as 1 and B as 2, A keeps its 1 when it fails again, so `cause` goes on answering
    // for A.
    const std::uint64_t since = first ? ++failures_ : held->second.since;
    if (!cause && !first) cause = held->second.cause;
    due_.insert_or_assign(key, Due{std::move(save), cause, since});
    if (!timer_.active()) {
        timer_ = Timer(
            kAgainAfter, [this] { makeAgain(); }, Repeat::forever);
    }
}

void DueSaves::landed(const std::string& file, Directory directory) {
    due_.erase(keyOf(file, directory));
    if (due_.empty()) timer_.cancel();
}

bool DueSaves::isDue(const std::string& file, Directory directory) const {
    return due_.contains(keyOf(file, directory));
}

void DueSaves::forgetAll() {
    due_.clear();
    timer_.cancel();
}

std::optional<std::error_code> DueSaves::cause() const {
    const auto oldest =
        std::ranges::min_element(due_, {}, [](const auto& entry) { return entry.second.since; });
    if (oldest == due_.end()) return std::nullopt;
    return oldest->second.cause;
}

void DueSaves::makeAgain() {
    // A save tells of its own outcome, which may keep or drop others.
    for (const auto& [key, due] : std::map(due_)) {
        // The loop walks a copy, so an entry may have landed meanwhile, or landed and failed anew
        // under a higher number; both are passed over.
        const auto still = due_.find(key);
        if (still == due_.end() || still->second.since != due.since) continue;
        // Copied out because the save may replace or erase its own entry, and with it the function
        // that is running.
        const Save save = still->second.save;
        save();
    }
}

}  // namespace qv
