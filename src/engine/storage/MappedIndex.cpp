#include "engine/storage/MappedIndex.hpp"

#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include <sqlite3.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/FileError.hpp"

namespace engine::MappedIndex {
namespace {

struct Region {
    volatile void* pages = nullptr;
    int size = 0;
};

/// What one connection mapped of the index, and what it holds alone.
struct Connection {
    std::vector<Region> regions;  ///< By their number; a region not mapped has no pages.
    unsigned locksAlone = 0;      ///< A bit for each of the index's locks.
    bool fileAlone = false;
};

struct State {
    std::mutex mutex;
    std::map<const void*, Connection> connections;
    std::weak_ptr<Disk> disk;
};

State& state() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new State;
    return *instance;
}

std::shared_ptr<Disk> diskOfTheMoment() {
    // Never destroyed, as the state above.
    static const auto& system = *new std::shared_ptr<Disk>(std::make_shared<Disk>());
    State& all = state();
    const std::lock_guard lock(all.mutex);
    auto disk = all.disk.lock();
    return disk ? disk : system;
}

/// Readied outside the lock, as a file system that looks for room may take its time.
int ready(const std::vector<Region>& regions, const char* database) {
    if (regions.empty()) return SQLITE_OK;
    const auto disk = diskOfTheMoment();
    const std::filesystem::path index = std::string(database) + "-shm";
    try {
        for (const Region& region : regions) {
            if (region.pages) {
                disk->readyMappedPages(region.pages, static_cast<std::size_t>(region.size), index);
            }
        }
    } catch (const FileError& error) {
        return error.cause() == std::errc::no_space_on_device ? SQLITE_FULL : SQLITE_IOERR_SHMMAP;
    }
    return SQLITE_OK;
}

std::vector<Region> regionsOf(const void* connection) {
    State& all = state();
    const std::lock_guard lock(all.mutex);
    const auto found = all.connections.find(connection);
    return found == all.connections.end() ? std::vector<Region>{} : found->second.regions;
}

}  // namespace

void useDisk(std::weak_ptr<Disk> disk) {
    State& all = state();
    const std::lock_guard lock(all.mutex);
    all.disk = std::move(disk);
}

int mapped(const void* connection, const char* database, int region, volatile void* pages, int size,
           bool extend) {
    bool mayWrite = extend;
    {
        State& all = state();
        const std::lock_guard lock(all.mutex);
        Connection& mapping = all.connections[connection];
        if (std::ssize(mapping.regions) <= region) mapping.regions.resize(region + 1);
        mapping.regions[region] = {pages, size};
        mayWrite = mayWrite || mapping.locksAlone != 0 || mapping.fileAlone;
    }
    return mayWrite ? ready({{pages, size}}, database) : SQLITE_OK;
}

int beforeLock(const void* connection, const char* database, int flags) {
    const bool takenAlone = (flags & SQLITE_SHM_LOCK) != 0 && (flags & SQLITE_SHM_EXCLUSIVE) != 0;
    return takenAlone ? ready(regionsOf(connection), database) : SQLITE_OK;
}

void afterLock(const void* connection, int offset, int count, int flags, int result) {
    if ((flags & SQLITE_SHM_EXCLUSIVE) == 0) return;
    const bool taken = (flags & SQLITE_SHM_LOCK) != 0;
    if (taken && result != SQLITE_OK) return;
    const unsigned locks = ((1U << count) - 1) << offset;
    State& all = state();
    const std::lock_guard lock(all.mutex);
    const auto found = all.connections.find(connection);
    if (found == all.connections.end()) return;
    if (taken)
        found->second.locksAlone |= locks;
    else
        found->second.locksAlone &= ~locks;
}

int beforeFileLock(const void* connection, const char* database, int level) {
    return level == SQLITE_LOCK_EXCLUSIVE ? ready(regionsOf(connection), database) : SQLITE_OK;
}

void afterFileLock(const void* connection, int level, int result) {
    if (result != SQLITE_OK) return;
    State& all = state();
    const std::lock_guard lock(all.mutex);
    // Held alone before any region is mapped, as by a close's check-in, the regions that it maps
    // next are readied.
    if (level == SQLITE_LOCK_EXCLUSIVE) {
        all.connections[connection].fileAlone = true;
    } else if (const auto found = all.connections.find(connection);
               found != all.connections.end()) {
        found->second.fileAlone = false;
    }
}

void unmapped(const void* connection) {
    State& all = state();
    const std::lock_guard lock(all.mutex);
    all.connections.erase(connection);
}

}  // namespace engine::MappedIndex
