/*
 * Puts a file system of its own in front of SQLite's default one, as the new default, when the
 * program's statics are initialised. Calls pass through to the real file, and for files watched by
 * a power cut, writes, truncations and flushes are reported to it as well. A file takes on the cut
 * that is set when it is opened, so `setPowerCut` has to come before the database is opened.
 * Commits to write-ahead logs are counted with or without a cut, under a mutex.
 */
#include "support/SqliteFiles.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/CopyOnWriteDisk.hpp"
#include "support/PowerCut.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;

/// Each call goes to the default file system's file. While there is a power cut, a file inside
/// its folder shows it each write, as each sector touched is after it, and flushes through it
/// instead of for real; the default file system flushes the folder of a new journal or log at its
/// first sync, and of a file that it deletes when it is asked to, and so does this.
struct SqliteFiles {
    // SQLite allocates one block for each file: this struct, and right behind it the default file
    // system's own, which `real` reaches through `this + 1`. `base` must stay first, as the
    // pointer that SQLite passes is cast to this type.
    struct File {
        sqlite3_file base;
        // The cut at the time of opening. A later `setPowerCut` does not change it, so the cut
        // must outlive the watched files opened under it.
        PowerCut* cut;
        int flags;
        // Whether the folder of a log or journal has been flushed since this file was opened.
        bool synced;
        std::optional<PowerCut::Identity> identity;  ///< Only while the power cut sees it.
        char path[512];
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static inline PowerCut* cut = nullptr;
    static inline std::atomic<CopyOnWriteDisk*> copyOnWrite = nullptr;
    static inline std::mutex mutex;
    // Keyed by the path of the log, not of the database, and added up over the whole process.
    static inline std::map<std::string, int> commits;
    static inline sqlite3_vfs* below = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* real(sqlite3_file* file) { return of(file).real(); }

    static sqlite3_int64 sizeOf(File& self) {
        sqlite3_int64 size = 0;
        self.real()->pMethods->xFileSize(self.real(), &size);
        return size;
    }

    /// Past the end of the file, nothing.
    static std::string readBack(File& self, sqlite3_int64 offset, sqlite3_int64 size) {
        std::string bytes(static_cast<std::size_t>(size), '\0');
        self.real()->pMethods->xRead(self.real(), bytes.data(), static_cast<int>(size), offset);
        if (self.identity) {
            self.cut->readDropped(*self.identity, bytes.data(), bytes.size(),
                                  static_cast<std::uint64_t>(offset));
        }
        // Cuts off what lies past the end: 1024 bytes asked for at offset 512 of a file of 1000
        // give 488, and an offset beyond the end gives none.
        bytes.resize(
            static_cast<std::size_t>(std::clamp<sqlite3_int64>(sizeOf(self) - offset, 0, size)));
        return bytes;
    }

    static int sync(sqlite3_file* file, int flags) {
        File& self = of(file);
        if (!self.identity) return self.real()->pMethods->xSync(self.real(), flags);
        // Gathers the whole file as SQLite sees it, in blocks of up to 1 MiB, when `flushBytes`
        // calls it. The size is taken once, before the first block.
        const auto read = [&] {
            std::string bytes;
            constexpr sqlite3_int64 kBlock = 1 << 20;
            for (sqlite3_int64 size = sizeOf(self); std::ssize(bytes) < size;) {
                bytes +=
                    readBack(self, std::ssize(bytes), std::min(kBlock, size - std::ssize(bytes)));
            }
            return bytes;
        };
        // Its dropped pages are read through this file system.
        const auto error = self.cut->flushBytes(*self.identity, read, nullptr);
        if (error) {
            // SQLite gets only its own code for a failed sync, so the cause is left in `errno`.
            errno = error.value();
            return SQLITE_IOERR_FSYNC;
        }
        const bool logOrJournal = (self.flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
        // A failed flush has returned by now with `synced` still false, so the next sync that
        // succeeds still flushes the folder. For other kinds of file the flag is left alone.
        if (logOrJournal && !std::exchange(self.synced, true)) {
            self.cut->flushFolder(fs::path(self.path).parent_path());
        }
        return SQLITE_OK;
    }

    // For a watched file the lock is held until the return, so that the size before, the write and
    // the sectors reported belong together. Other files take no lock here, as `writing` then has
    // no mutex.
    static int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        File& self = of(file);
        std::unique_lock<std::mutex> writing;
        if (self.identity) writing = self.cut->holdWrites();
        const sqlite3_int64 sizeBefore = self.identity ? sizeOf(self) : 0;
        if (self.identity) {
            // A dropped page is read in from the disk before it is written into.
            const auto from = static_cast<std::uint64_t>(offset);
            // These pages go in before SQLite's own bytes. The other way round, the older page
            // would overwrite what SQLite has just written.
            for (const auto& [at, page] :
                 self.cut->takeDropped(*self.identity, from, from + size)) {
                self.real()->pMethods->xWrite(self.real(), page.data(),
                                              static_cast<int>(page.size()),
                                              static_cast<sqlite3_int64>(at));
            }
        }
        const int result = self.real()->pMethods->xWrite(self.real(), bytes, size, offset);
        if (result != SQLITE_OK) return result;
        // Comes after the real write, so that a failed one is not counted, and outside the test
        // for a cut, so that `commitsTo` works without one.
        const bool commit = noteCommit(self, bytes, size);
        if (self.identity) {
            const bool log = self.flags & SQLITE_OPEN_WAL;
            constexpr sqlite3_int64 kSector = DiskFile::kSector;
            // Widens the write to whole sectors. If a sector had 512 bytes, 100 bytes at offset
            // 1000 would give `first` 1 and `end` 3, so bytes 512 to 1535 are read back. The last
            // sector is shorter where the file ends inside it.
            const sqlite3_int64 first = offset / kSector;
            const sqlite3_int64 end = (offset + size + kSector - 1) / kSector;
            // Offset 0 of a log is its own header, hence `start`. Of a commit's last frame only
            // the header is told as `commit`; its page follows as a `frame`.
            self.cut->wrote(*self.identity, static_cast<std::size_t>(first),
                            readBack(self, first * kSector, (end - first) * kSector),
                            static_cast<std::uint64_t>(sizeBefore),
                            static_cast<std::uint64_t>(sizeOf(self)),
                            !log          ? PowerCut::InLog::nothing
                            : offset == 0 ? PowerCut::InLog::start
                            : commit      ? PowerCut::InLog::commit
                                          : PowerCut::InLog::frame);
        }
        return SQLITE_OK;
    }

    static int truncate(sqlite3_file* file, sqlite3_int64 size) {
        File& self = of(file);
        std::unique_lock<std::mutex> writing;
        if (self.identity) writing = self.cut->holdWrites();
        const int result = self.real()->pMethods->xTruncate(self.real(), size);
        if (self.identity) {
            self.cut->takeDropped(*self.identity, static_cast<std::uint64_t>(size), UINT64_MAX);
        }
        // Only a truncation that took place is reported, still under the lock taken above.
        if (result == SQLITE_OK && self.identity) {
            self.cut->truncated(*self.identity, static_cast<std::uint64_t>(size));
        }
        return result;
    }

    static int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                        int* outFlags) {
        File& self = of(file);
        // `pMethods` starts as null and stays so if opening fails, which tells SQLite not to call
        // `xClose`.
        self = File{{nullptr}, cut, flags, false, std::nullopt, {}};
        const int result = below->xOpen(below, name, self.real(), flags, outFlags);
        if (result != SQLITE_OK || !self.real()->pMethods) return result;
        // At most 511 bytes are copied into the zeroed array, so the path always ends in a null. A
        // temporary file has no name, and so neither path nor identity.
        if (name) std::strncpy(self.path, name, sizeof self.path - 1);
        // The file is identified after the real open, which may have just created it. One opened
        // while no cut is set stays unwatched until it is closed.
        if (name && cut && cut->holds(name)) self.identity = PowerCut::identify(AT_FDCWD, name);
        if (self.identity) cut->openedBySqlite(*self.identity);
        // The table is built once, from the first file opened. Its entries look up the real file's
        // own methods at each call, so files whose methods differ still get theirs.
        if (!methods.iVersion) makeMethods(*self.real()->pMethods);
        self.base.pMethods = &methods;
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs*, const char* name, int syncFolder) {
        const int result = below->xDelete(below, name, syncFolder);
        // The flush follows the deletion so that it covers it. Without `syncFolder` the cut is not
        // told of any flush.
        if (result == SQLITE_OK && syncFolder && cut)
            cut->flushFolder(fs::path(name).parent_path());
        return result;
    }

    /// A frame of the log is written as its header and then its page. The header of a commit's
    /// last frame gives the size of the database after it, the others 0. Tells whether it was
    /// that of a commit.
    static bool noteCommit(const File& file, const void* bytes, int size) {
        constexpr int kFrameHeader = 24;
        // The size alone tells a frame's header: the log's own header has 32 bytes, and a page has
        // at least 512.
        if (!(file.flags & SQLITE_OPEN_WAL) || size != kFrameHeader) return false;
        const auto* header = static_cast<const unsigned char*>(bytes);
        // Bytes 4 to 7 are the size in pages, high byte first: 0 0 0 5 is a commit that leaves
        // five pages, and four zeros are a frame with more to follow.
        if (header[4] == 0 && header[5] == 0 && header[6] == 0 && header[7] == 0) return false;
        const std::lock_guard lock(mutex);
        ++commits[file.path];
        return true;
    }

    static void makeMethods(const sqlite3_io_methods& original) {
        // The copy keeps the version of the original. A method left as copied would take our
        // `File` for the default system's own, so all of them are replaced below by ones that go
        // by `real(file)` or do not need it.
        methods = original;
        methods.xClose = [](sqlite3_file* file) {
            return real(file)->pMethods->xClose(real(file));
        };
        methods.xRead = [](sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
            const int result = real(file)->pMethods->xRead(real(file), bytes, size, offset);
            // The real read comes first, and the cut then gets the filled buffer to put in what it
            // holds of dropped pages. The result stays that of the real read, a short read
            // included.
            if (const File& self = of(file); self.identity) {
                self.cut->readDropped(*self.identity, static_cast<char*>(bytes),
                                      static_cast<std::size_t>(size),
                                      static_cast<std::uint64_t>(offset));
            }
            return result;
        };
        methods.xWrite = write;
        methods.xTruncate = truncate;
        methods.xSync = sync;
        methods.xFileSize = [](sqlite3_file* file, sqlite3_int64* size) {
            return real(file)->pMethods->xFileSize(real(file), size);
        };
        methods.xLock = [](sqlite3_file* file, int lock) {
            return real(file)->pMethods->xLock(real(file), lock);
        };
        methods.xUnlock = [](sqlite3_file* file, int lock) {
            return real(file)->pMethods->xUnlock(real(file), lock);
        };
        methods.xCheckReservedLock = [](sqlite3_file* file, int* out) {
            return real(file)->pMethods->xCheckReservedLock(real(file), out);
        };
        methods.xFileControl = [](sqlite3_file* file, int operation, void* argument) {
            return real(file)->pMethods->xFileControl(real(file), operation, argument);
        };
        methods.xSectorSize = [](sqlite3_file* file) {
            return real(file)->pMethods->xSectorSize(real(file));
        };
        methods.xDeviceCharacteristics = [](sqlite3_file* file) {
            return real(file)->pMethods->xDeviceCharacteristics(real(file));
        };
        methods.xShmMap = [](sqlite3_file* file, int region, int size, int extend,
                             void volatile** map) {
            const int result = real(file)->pMethods->xShmMap(real(file), region, size, extend, map);
            // The pointer is loaded once, so the test and the call see the same disk. The map can
            // be null despite `SQLITE_OK`, when the region does not exist and SQLite did not ask
            // to extend it.
            if (CopyOnWriteDisk* disk = copyOnWrite; disk && result == SQLITE_OK && *map) {
                disk->mapped(*map, static_cast<std::size_t>(size));
            }
            return result;
        };
        methods.xShmLock = [](sqlite3_file* file, int offset, int count, int flags) {
            return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
        };
        methods.xShmBarrier = [](sqlite3_file* file) {
            real(file)->pMethods->xShmBarrier(real(file));
        };
        methods.xShmUnmap = [](sqlite3_file* file, int remove) {
            return real(file)->pMethods->xShmUnmap(real(file), remove);
        };
        // Mapping the file would write it behind the file system's back.
        methods.xFetch = [](sqlite3_file*, sqlite3_int64, int, void** page) {
            *page = nullptr;
            // No page together with `SQLITE_OK` makes SQLite fall back to `xRead`, where dropped
            // pages are seen to.
            return SQLITE_OK;
        };
        methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    }

    static void install() {
        // Must come before the registration below, after which the default would be this file
        // system itself, and each open would call itself without end.
        below = sqlite3_vfs_find(nullptr);
        // What is not replaced here, such as looking up full paths or random bytes, stays the
        // default's through this copy. Version 1 keeps SQLite from using the fields that later
        // versions added.
        vfs = *below;
        vfs.iVersion = 1;
        // Room for both structs in the one block that SQLite allocates; `File::real` relies on it.
        vfs.szOsFile = static_cast<int>(sizeof(File)) + below->szOsFile;
        vfs.zName = "test-files";
        vfs.pNext = nullptr;
        vfs.xOpen = openFile;
        vfs.xDelete = remove;
        sqlite3_vfs_register(&vfs, 1);
    }
};

const bool installed = (SqliteFiles::install(), true);

}  // namespace

void setPowerCut(PowerCut* cut) {
    // To change from one cut to another, null has to be set in between.
    if (cut && SqliteFiles::cut) throw std::logic_error("one power cut at a time");
    SqliteFiles::cut = cut;
}

void setCopyOnWrite(CopyOnWriteDisk* disk) {
    SqliteFiles::copyOnWrite = disk;
}

// For "/tmp/a.db" this looks up "/tmp/a.db-wal". The path must be spelled as SQLite spells it when
// it opens the log, in full; otherwise the answer is 0, as for a database without commits.
int commitsTo(const std::filesystem::path& database) {
    const std::lock_guard lock(SqliteFiles::mutex);
    const auto found = SqliteFiles::commits.find(database.string() + "-wal");
    return found == SqliteFiles::commits.end() ? 0 : found->second;
}

}  // namespace support
