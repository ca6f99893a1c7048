#include "engine/storage/LogIndexes.hpp"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include <sqlite3.h>

namespace engine::LogIndexes {
namespace {

/// SQLite's size of a region of the index.
constexpr int kRegion = 32768;

/// A file of the database of its own, which holds what an idle connection holds.
class Holder {
public:
    Holder(sqlite3_vfs& files, const std::string& path)
        : files_(files),
          storage_(std::make_unique<std::max_align_t[]>(
              (static_cast<std::size_t>(files.szOsFile) + sizeof(std::max_align_t) - 1) /
              sizeof(std::max_align_t))),
          name_(sqlite3_create_filename(path.c_str(), (path + "-journal").c_str(),
                                        (path + "-wal").c_str(), 0, nullptr)) {}

    ~Holder() {
        if (mapped_) file()->pMethods->xShmUnmap(file(), 0);
        if (locked_) file()->pMethods->xUnlock(file(), SQLITE_LOCK_NONE);
        if (file()->pMethods) file()->pMethods->xClose(file());
        sqlite3_free_filename(name_);
    }

    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    /// Takes the lock and the index; false when either cannot be had now.
    bool hold() {
        int flags = 0;
        if (!name_ ||
            files_.xOpen(&files_, name_, file(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_MAIN_DB,
                         &flags) != SQLITE_OK) {
            return false;
        }
        const sqlite3_io_methods* methods = file()->pMethods;
        if (!methods || methods->iVersion < 2) return false;
        locked_ = methods->xLock(file(), SQLITE_LOCK_SHARED) == SQLITE_OK;
        if (!locked_) return false;
        // Found open, the index is joined as it stands, and the map of its first region is
        // given; nothing is made or emptied.
        void volatile* region = nullptr;
        mapped_ = methods->xShmMap(file(), 0, kRegion, 0, &region) == SQLITE_OK;
        return mapped_;
    }

private:
    sqlite3_file* file() { return reinterpret_cast<sqlite3_file*>(storage_.get()); }

    sqlite3_vfs& files_;
    std::unique_ptr<std::max_align_t[]> storage_;
    sqlite3_filename name_;
    bool locked_ = false;
    bool mapped_ = false;
};

struct Kept {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<Holder>, std::less<>> databases;
};

Kept& kept() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new Kept;
    return *instance;
}

}  // namespace

void keep(sqlite3_vfs* files, const char* path) {
    if (!files || !path) return;
    Kept& all = kept();
    const std::lock_guard lock(all.mutex);
    if (all.databases.contains(path)) return;
    auto holder = std::make_unique<Holder>(*files, path);
    if (holder->hold()) all.databases.emplace(path, std::move(holder));
}

void letGo(const char* path) {
    Kept& all = kept();
    const std::lock_guard lock(all.mutex);
    if (const auto found = all.databases.find(path); found != all.databases.end()) {
        all.databases.erase(found);
    }
}

void letGoOfAll() {
    Kept& all = kept();
    const std::lock_guard lock(all.mutex);
    all.databases.clear();
}

}  // namespace engine::LogIndexes
