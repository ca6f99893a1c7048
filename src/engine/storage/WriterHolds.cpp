/*
 * Counts, under one lock for the whole process, how many `Holding` objects live for each database
 * path, so that any thread can ask whether the writer holds it.
 */
#include "engine/storage/WriterHolds.hpp"

#include <map>
#include <mutex>
#include <utility>

namespace engine::WriterHolds {
namespace {

struct Held {
    std::mutex mutex;
    std::map<std::filesystem::path, int> databases;
};

Held& held() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new Held;
    return *instance;
}

}  // namespace

Holding::Holding(std::filesystem::path database) : database_(std::move(database)) {
    const std::lock_guard lock(held().mutex);
    ++held().databases[database_];
}

Holding::~Holding() {
    const std::lock_guard lock(held().mutex);
    // Two holdings of one path count 2, then 1, then 0; only at 0 does the entry go, as `holds`
    // asks merely whether there is one.
    if (--held().databases[database_] == 0) held().databases.erase(database_);
}

bool holds(const std::filesystem::path& database) {
    const std::lock_guard lock(held().mutex);
    return held().databases.contains(database);
}

}  // namespace engine::WriterHolds
