#include "engine/storage/KeptWrites.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/FileError.hpp"
#include "engine/storage/LogIndexes.hpp"
#include "engine/storage/MappedIndex.hpp"

namespace engine::KeptWrites {
namespace {

using Mark = unsigned long long;

struct Write {
    Mark mark = 0;
    sqlite3_int64 offset = 0;
    std::string bytes;
};

/// How a file looked after the last write that went through here. Another program's write moves
/// its time of change, which a page that the system drops does not.
struct Look {
    off_t size = 0;
    timespec modified{};
    bool operator==(const Look& other) const {
        return size == other.size && modified.tv_sec == other.modified.tv_sec &&
               modified.tv_nsec == other.modified.tv_nsec;
    }
};

/// Beyond this much written since its last flush that succeeded, a file is left to the system, and
/// written again whole after a failed flush.
constexpr std::size_t kAtMost = std::size_t{16} << 20;

using Identity = std::pair<dev_t, ino_t>;

struct Kept {
    std::vector<Write> writes;  ///< In the order in which they came.
    std::size_t bytes = 0;      ///< Of those writes.
    Look look;
    Mark lastWrite = 0;
    /// More than `kAtMost` came since the last flush that succeeded: the file is left to the
    /// system until a flush brings all that was written to it.
    bool partial = false;
};

/// The flushes of a file under way, and the failures among those of them that ended.
struct Flights {
    int underWay = 0;
    unsigned long long failures = 0;
};

struct State {
    std::mutex mutex;
    std::map<Identity, Kept> files;
    std::map<Identity, Flights> flights;  ///< While a flush of the file is under way.
    Mark marks = 0;
};

State& state() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new State;
    return *instance;
}

std::optional<std::pair<Identity, Look>> lookAt(const char* path) {
    struct stat status {};
    if (stat(path, &status) != 0) return std::nullopt;
    return std::pair{Identity{status.st_dev, status.st_ino}, Look{status.st_size, status.st_mtim}};
}

/// What is kept of the file, unless another program changed it since.
Kept* trusted(State& all, const char* path) {
    const auto seen = lookAt(path);
    if (!seen) return nullptr;
    const auto found = all.files.find(seen->first);
    if (found == all.files.end()) return nullptr;
    if (!(found->second.look == seen->second)) {
        all.files.erase(found);
        return nullptr;
    }
    return &found->second;
}

/// Whether any bytes are kept, of any file: while none are, a read has nothing to take from here,
/// and needs no look at its file.
bool keepsAny(const State& all) {
    return std::ranges::any_of(all.files,
                               [](const auto& file) { return !file.second.writes.empty(); });
}

void noteLook(State& all, const char* path) {
    if (const auto seen = lookAt(path)) all.files[seen->first].look = seen->second;
}

void countBytes(Kept& kept) {
    kept.bytes = 0;
    for (const Write& write : kept.writes) {
        kept.bytes += write.bytes.size();
    }
}

/// A flush from the mark succeeded: what was written before it is on the disk.
void forget(Kept& kept, Mark mark) {
    std::erase_if(kept.writes, [&](const Write& write) { return write.mark <= mark; });
    countBytes(kept);
    if (kept.lastWrite <= mark) kept.partial = false;
}

/// Writes what is kept again, in the order in which it came: only a flush that starts after that
/// brings it.
template <typename WriteAt>
void writeKeptAgain(State& all, Kept& kept, WriteAt&& writeAt) {
    for (Write& write : kept.writes) {
        writeAt(write);
        write.mark = kept.lastWrite = ++all.marks;
    }
}

/// A flush of a file, from its start to its outcome.
struct Flight {
    Identity file;
    Mark mark = 0;  ///< What was written up to its start.
    unsigned long long failures = 0;
};

Flight takeOff(State& all, const Identity& file) {
    Flights& flights = all.flights[file];
    ++flights.underWay;
    return {file, all.marks, flights.failures};
}

/// Whether what the flight covered is on the disk: it succeeded, and no other flush of the file
/// failed while it was under way or is under way still. The system drops the pages of a failed
/// flush, which a flush that ends after it does not bring back: what is kept stays until a flush
/// succeeds alone.
bool land(State& all, const Flight& flight, bool succeeded) {
    Flights& flights = all.flights[flight.file];
    const bool alone = flights.underWay == 1 && flights.failures == flight.failures;
    if (!succeeded) ++flights.failures;
    if (--flights.underWay == 0) all.flights.erase(flight.file);
    return succeeded && alone;
}

/// The file system: each file is the default one's, followed by this one's.
struct File {
    sqlite3_file base;
    const sqlite3_io_methods* lower;
    sqlite3_vfs* under;
    bool keeps;     ///< A database or its log.
    bool database;  ///< A database, whose log's index is kept between connections.
    char path[512];
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

constexpr const char* kName = "kept-writes";

/// Room for the file of a file system over the default one, as tests put there.
constexpr int kRoomBelow = 4096;

sqlite3_vfs* installedOver = nullptr;
sqlite3_vfs vfs{};
sqlite3_io_methods methods{};

File& of(sqlite3_file* file) {
    return *reinterpret_cast<File*>(file);
}

const sqlite3_io_methods* lower(sqlite3_file* file) {
    return of(file).lower;
}

/// The threads inside an open or a removal of this file system's, which a file system over it may
/// have called again.
struct Insiders {
    std::mutex mutex;
    std::set<std::thread::id> threads;
};

Insiders& insiders() {
    // Never destroyed: a save writer left running at exit still uses it.
    static auto* const instance = new Insiders;
    return *instance;
}

bool inside() {
    auto& all = insiders();
    const std::lock_guard lock(all.mutex);
    return all.threads.contains(std::this_thread::get_id());
}

/// The default file system at the moment, unless it is this one or over it.
sqlite3_vfs* below() {
    sqlite3_vfs* current = sqlite3_vfs_find(nullptr);
    if (!inside() && current && current != &vfs &&
        current->szOsFile <= installedOver->szOsFile + kRoomBelow) {
        return current;
    }
    return installedOver;
}

/// Marks the thread as inside while it lives, unless it was already.
class Inside {
public:
    Inside() {
        auto& all = insiders();
        const std::lock_guard lock(all.mutex);
        outer_ = all.threads.insert(std::this_thread::get_id()).second;
    }
    ~Inside() {
        if (!outer_) return;
        auto& all = insiders();
        const std::lock_guard lock(all.mutex);
        all.threads.erase(std::this_thread::get_id());
    }
    Inside(const Inside&) = delete;
    Inside& operator=(const Inside&) = delete;

private:
    bool outer_ = false;
};

int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
    File& self = of(file);
    if (!self.keeps) return self.lower->xWrite(self.real(), bytes, size, offset);
    State& all = state();
    const std::lock_guard lock(all.mutex);
    // What another program wrote since is not undone by what is kept from before.
    Kept* kept = trusted(all, self.path);
    const int result = self.lower->xWrite(self.real(), bytes, size, offset);
    if (result != SQLITE_OK) return result;
    const auto seen = lookAt(self.path);
    if (!seen) return result;
    Kept& into = kept ? *kept : all.files[seen->first];
    into.look = seen->second;
    into.lastWrite = ++all.marks;
    if (into.partial) return result;
    if (into.bytes + static_cast<std::size_t>(size) > kAtMost) {
        into.writes.clear();
        into.bytes = 0;
        into.partial = true;
        return result;
    }
    into.bytes += static_cast<std::size_t>(size);
    into.writes.push_back(
        {into.lastWrite, offset, std::string(static_cast<const char*>(bytes), size)});
    return result;
}

int read(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
    File& self = of(file);
    const int result = self.lower->xRead(self.real(), bytes, size, offset);
    if (!self.keeps) return result;
    State& all = state();
    const std::lock_guard lock(all.mutex);
    if (!keepsAny(all)) return result;
    const Kept* kept = trusted(all, self.path);
    if (!kept || kept->writes.empty()) return result;
    // The bytes that a dropped page would have lost, as they were written; a read that failed
    // is whole where they cover all of it.
    auto* into = static_cast<char*>(bytes);
    const sqlite3_int64 end = offset + size;
    std::vector<bool> covered(static_cast<std::size_t>(size), false);
    for (const Write& write : kept->writes) {
        const sqlite3_int64 from = std::max(offset, write.offset);
        const sqlite3_int64 to =
            std::min<sqlite3_int64>(end, write.offset + std::ssize(write.bytes));
        if (from >= to) continue;
        std::copy_n(write.bytes.data() + (from - write.offset), to - from, into + (from - offset));
        std::fill(covered.begin() + (from - offset), covered.begin() + (to - offset), true);
    }
    if (result == SQLITE_OK || result == SQLITE_IOERR_SHORT_READ) return result;
    return std::ranges::all_of(covered, [](bool byte) { return byte; }) ? SQLITE_OK : result;
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    File& self = of(file);
    if (!self.keeps) return self.lower->xTruncate(self.real(), size);
    State& all = state();
    const std::lock_guard lock(all.mutex);
    // Judged before the truncation, which moves the time of change even to the same size.
    Kept* kept = trusted(all, self.path);
    const int result = self.lower->xTruncate(self.real(), size);
    if (result != SQLITE_OK) return result;
    if (kept) {
        for (Write& write : kept->writes) {
            if (write.offset >= size)
                write.bytes.clear();
            else if (write.offset + std::ssize(write.bytes) > size)
                write.bytes.resize(size - write.offset);
        }
        std::erase_if(kept->writes, [](const Write& write) { return write.bytes.empty(); });
        countBytes(*kept);
    }
    noteLook(all, self.path);
    return result;
}

int sync(sqlite3_file* file, int flags) {
    File& self = of(file);
    if (!self.keeps) return self.lower->xSync(self.real(), flags);
    State& all = state();
    std::optional<Flight> flight;
    {
        const std::lock_guard lock(all.mutex);
        if (const auto seen = lookAt(self.path)) flight = takeOff(all, seen->first);
    }
    const int result = self.lower->xSync(self.real(), flags);
    const std::lock_guard lock(all.mutex);
    const bool onDisk = flight && land(all, *flight, result == SQLITE_OK);
    Kept* kept = trusted(all, self.path);
    if (!kept) return result;
    if (result == SQLITE_OK) {
        if (onDisk) forget(*kept, flight->mark);
        return result;
    }
    // The system took them for written: written again, the next flush brings them.
    writeKeptAgain(all, *kept, [&](const Write& write) {
        self.lower->xWrite(self.real(), write.bytes.data(), static_cast<int>(write.bytes.size()),
                           write.offset);
    });
    noteLook(all, self.path);
    return result;
}

// The pages of SQLite's index of the database's log are readied before SQLite may write into them
// (`MappedIndex`).

int mapIndex(sqlite3_file* file, int region, int size, int extend, void volatile** map) {
    File& self = of(file);
    const int result = self.lower->xShmMap(self.real(), region, size, extend, map);
    if (result == SQLITE_OK && self.database) LogIndexes::keep(self.under, self.path);
    if (result != SQLITE_OK || !*map) return result;
    return MappedIndex::mapped(&self, self.path, region, *map, size, extend != 0);
}

int lockIndex(sqlite3_file* file, int offset, int count, int flags) {
    File& self = of(file);
    if (const int ready = MappedIndex::beforeLock(&self, self.path, flags); ready != SQLITE_OK)
        return ready;
    const int result = self.lower->xShmLock(self.real(), offset, count, flags);
    MappedIndex::afterLock(&self, offset, count, flags, result);
    return result;
}

int lockFile(sqlite3_file* file, int level) {
    File& self = of(file);
    // Alone on the database, a connection may copy the log in and remove it, or leave it.
    if (level == SQLITE_LOCK_EXCLUSIVE && self.database) LogIndexes::letGo(self.path);
    if (const int ready = MappedIndex::beforeFileLock(&self, self.path, level); ready != SQLITE_OK)
        return ready;
    const int result = self.lower->xLock(self.real(), level);
    MappedIndex::afterFileLock(&self, level, result);
    return result;
}

int unlockFile(sqlite3_file* file, int level) {
    File& self = of(file);
    const int result = self.lower->xUnlock(self.real(), level);
    MappedIndex::afterFileLock(&self, level, result);
    return result;
}

void makeMethods() {
    methods.iVersion = 3;
    methods.xClose = [](sqlite3_file* file) {
        MappedIndex::unmapped(&of(file));
        return lower(file)->xClose(of(file).real());
    };
    methods.xRead = read;
    methods.xWrite = write;
    methods.xTruncate = truncate;
    methods.xSync = sync;
    methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
        return lower(file)->xFileSize(of(file).real(), size);
    };
    methods.xLock = lockFile;
    methods.xUnlock = unlockFile;
    methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
        return lower(file)->xCheckReservedLock(of(file).real(), out);
    };
    methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
        return lower(file)->xFileControl(of(file).real(), operation, argument);
    };
    methods.xSectorSize = [](sqlite3_file* file) {
        return lower(file)->xSectorSize(of(file).real());
    };
    methods.xDeviceCharacteristics = [](sqlite3_file* file) {
        return lower(file)->xDeviceCharacteristics(of(file).real());
    };
    methods.xShmMap = mapIndex;
    methods.xShmLock = lockIndex;
    methods.xShmBarrier = [](sqlite3_file* file) { lower(file)->xShmBarrier(of(file).real()); };
    methods.xShmUnmap = [](sqlite3_file* file, int remove) {
        MappedIndex::unmapped(&of(file));
        // The index is removed only by the last one to let go of it.
        if (remove && of(file).database) LogIndexes::letGo(of(file).path);
        return lower(file)->xShmUnmap(of(file).real(), remove);
    };
    // A mapped page would be read behind this file system's back.
    methods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** page) {
        *page = nullptr;
        return SQLITE_OK;
    };
    methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
}

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    File& self = of(file);
    self.base.pMethods = nullptr;
    self.lower = nullptr;
    const std::size_t length = name ? std::char_traits<char>::length(name) : 0;
    self.keeps =
        name && (flags & (SQLITE_OPEN_MAIN_DB | SQLITE_OPEN_WAL)) != 0 && length < sizeof self.path;
    self.database = self.keeps && (flags & SQLITE_OPEN_MAIN_DB) != 0;
    self.path[0] = '\0';
    sqlite3_vfs* under = below();
    self.under = under;
    const Inside marked;
    const int result = under->xOpen(under, name, self.real(), flags, outFlags);
    if (result != SQLITE_OK || !self.real()->pMethods) return result;
    if (self.keeps) std::char_traits<char>::copy(self.path, name, length + 1);
    self.lower = self.real()->pMethods;
    self.base.pMethods = &methods;
    return SQLITE_OK;
}

bool writeAgainLocked(State& all, const std::filesystem::path& file, int descriptor, Disk& disk) {
    Kept* kept = trusted(all, file.c_str());
    if (!kept || kept->partial) return false;
    // Not what is kept of another file that took the name since.
    struct stat status {};
    const auto named = lookAt(file.c_str());
    if (fstat(descriptor, &status) != 0 || !named ||
        named->first != Identity{status.st_dev, status.st_ino}) {
        return false;
    }
    writeKeptAgain(all, *kept, [&](const Write& write) {
        disk.writeAt(descriptor, file, static_cast<off_t>(write.offset), write.bytes);
    });
    noteLook(all, file.c_str());
    return true;
}

/// A flush of the file by other means than SQLite's, from its start to its outcome.
class Flushing {
public:
    explicit Flushing(const std::filesystem::path& file) : file_(file) {
        State& all = state();
        const std::lock_guard lock(all.mutex);
        if (const auto seen = lookAt(file.c_str())) flight_ = takeOff(all, seen->first);
    }

    ~Flushing() {
        if (!flight_) return;
        // An outcome never told is taken for a failure.
        const std::lock_guard lock(state().mutex);
        KeptWrites::land(state(), *std::exchange(flight_, std::nullopt), false);
    }

    Flushing(const Flushing&) = delete;
    Flushing& operator=(const Flushing&) = delete;

    /// What was written before it began is on the disk, unless another flush overlapped it.
    void succeeded() {
        if (!flight_) return;
        State& all = state();
        const std::lock_guard lock(all.mutex);
        const Flight flight = *std::exchange(flight_, std::nullopt);
        if (!KeptWrites::land(all, flight, true)) return;
        if (Kept* kept = trusted(all, file_.c_str())) forget(*kept, flight.mark);
    }

    /// Writes the kept bytes again at once; false when nothing trustworthy is kept.
    bool failed(int descriptor, Disk& disk) {
        State& all = state();
        const std::lock_guard lock(all.mutex);
        if (flight_) KeptWrites::land(all, *std::exchange(flight_, std::nullopt), false);
        return writeAgainLocked(all, file_, descriptor, disk);
    }

private:
    std::filesystem::path file_;
    std::optional<Flight> flight_;
};

int remove(sqlite3_vfs*, const char* name, int syncFolder) {
    {
        State& all = state();
        const std::lock_guard lock(all.mutex);
        if (const auto seen = lookAt(name)) all.files.erase(seen->first);
    }
    sqlite3_vfs* under = below();
    const Inside marked;
    return under->xDelete(under, name, syncFolder);
}

}  // namespace

const char* install() {
    static const bool installed = [] {
        // SQLite's count of its memory takes a lock at every allocation, which the game's thread
        // and the save writer's would share. It can be turned off only before SQLite starts: once
        // it has, as in a test that put its own file system in first, the count stays.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        installedOver = sqlite3_vfs_find(nullptr);
        vfs = *installedOver;
        vfs.iVersion = 1;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + installedOver->szOsFile + kRoomBelow;
        vfs.zName = kName;
        vfs.pNext = nullptr;
        vfs.xOpen = open;
        vfs.xDelete = remove;
        makeMethods();
        return sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
    }();
    return installed ? kName : nullptr;
}

void flush(Disk& disk, int descriptor, const std::filesystem::path& file, bool* trusted) {
    Flushing flushing(file);
    try {
        disk.flush(descriptor, file);
    } catch (const FileError&) {
        // The system may drop the pages that it could not write, and the next flush of the file,
        // SQLite's too, would report success without them: what is kept of them is written again
        // now, through a descriptor of its own where this one only reads.
        if (trusted) *trusted = false;
        const bool writes = (fcntl(descriptor, F_GETFL) & O_ACCMODE) != O_RDONLY;
        const int writing = writes ? descriptor : ::open(file.c_str(), O_WRONLY | O_CLOEXEC);
        if (writing >= 0) {
            try {
                const bool again = flushing.failed(writing, disk);
                if (trusted) *trusted = again;
            } catch (const FileError&) {
                // Told with the flush's own failure.
            }
            if (writing != descriptor) close(writing);
        }
        throw;
    }
    flushing.succeeded();
    if (trusted) *trusted = true;
}

bool writeAgain(const std::filesystem::path& file, int descriptor, Disk& disk) {
    State& all = state();
    const std::lock_guard lock(all.mutex);
    return writeAgainLocked(all, file, descriptor, disk);
}

}  // namespace engine::KeptWrites
