#include "support/PowerCut.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

namespace support {

namespace fs = std::filesystem;

/// SQLite's files, flushed through the power cut: each call goes to the default file system's
/// file, and a sync notes the bytes. The default file system flushes the folder of a new journal
/// or log at its first sync, and of a file that it deletes when it is asked to; so does this.
struct PowerCutFiles {
    struct File {
        sqlite3_file base;
        PowerCut* cut;
        int flags;
        bool synced;
        char path[512];
        sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static inline PowerCut* cut = nullptr;
    static inline sqlite3_vfs* below = nullptr;
    static inline sqlite3_vfs vfs{};
    static inline sqlite3_io_methods methods{};

    static File& of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* real(sqlite3_file* file) { return of(file).real(); }

    static int sync(sqlite3_file* file, int flags) {
        File& self = of(file);
        const int result = self.real()->pMethods->xSync(self.real(), flags);
        if (result != SQLITE_OK || !self.path[0]) return result;
        const int descriptor = open(self.path, O_RDONLY | O_CLOEXEC);
        if (descriptor < 0) return SQLITE_IOERR_FSYNC;
        self.cut->noteBytes(descriptor);
        close(descriptor);
        const bool logOrJournal = (self.flags & (SQLITE_OPEN_WAL | SQLITE_OPEN_MAIN_JOURNAL)) != 0;
        if (logOrJournal && !std::exchange(self.synced, true)) {
            self.cut->noteFolder(fs::path(self.path).parent_path());
        }
        return SQLITE_OK;
    }

    static int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                        int* outFlags) {
        File& self = of(file);
        self = File{{nullptr}, cut, flags, false, {}};
        const int result = below->xOpen(below, name, self.real(), flags, outFlags);
        if (result != SQLITE_OK || !self.real()->pMethods) return result;
        if (name) std::strncpy(self.path, name, sizeof self.path - 1);
        if (!methods.iVersion) makeMethods(*self.real()->pMethods);
        self.base.pMethods = &methods;
        return SQLITE_OK;
    }

    static int remove(sqlite3_vfs*, const char* name, int syncFolder) {
        const int result = below->xDelete(below, name, syncFolder);
        if (result == SQLITE_OK && syncFolder) cut->noteFolder(fs::path(name).parent_path());
        return result;
    }

    static void makeMethods(const sqlite3_io_methods& original) {
        methods = original;
        methods.xClose = [](sqlite3_file* file) {
            return real(file)->pMethods->xClose(real(file));
        };
        methods.xRead = [](sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
            return real(file)->pMethods->xRead(real(file), bytes, size, offset);
        };
        methods.xWrite = [](sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
            return real(file)->pMethods->xWrite(real(file), bytes, size, offset);
        };
        methods.xTruncate = [](sqlite3_file* file, sqlite3_int64 size) {
            return real(file)->pMethods->xTruncate(real(file), size);
        };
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
            return real(file)->pMethods->xShmMap(real(file), region, size, extend, map);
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
            return SQLITE_OK;
        };
        methods.xUnfetch = [](sqlite3_file*, sqlite3_int64, void*) { return SQLITE_OK; };
    }

    static void install(PowerCut& over) {
        if (cut) throw std::logic_error("one power cut at a time");
        cut = &over;
        below = sqlite3_vfs_find(nullptr);
        vfs = *below;
        vfs.iVersion = 1;
        vfs.szOsFile = static_cast<int>(sizeof(File)) + below->szOsFile;
        vfs.zName = "power-cut";
        vfs.pNext = nullptr;
        vfs.xOpen = openFile;
        vfs.xDelete = remove;
        sqlite3_vfs_register(&vfs, 1);
    }

    static void uninstall() {
        sqlite3_vfs_unregister(&vfs);
        sqlite3_vfs_register(below, 1);
        cut = nullptr;
    }
};

PowerCut::PowerCut(fs::path folder) : folder_(fs::weakly_canonical(folder)) {
    noteFolder(folder_);
    for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
        if (entry.is_directory()) {
            noteFolder(entry.path());
        } else if (const int descriptor = open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
                   descriptor >= 0) {
            noteBytes(descriptor);
            close(descriptor);
        }
    }
    flushes_ = 0;
    PowerCutFiles::install(*this);
}

PowerCut::~PowerCut() {
    PowerCutFiles::uninstall();
}

void PowerCut::flush(int descriptor, const fs::path&) {
    noteBytes(descriptor);
}

void PowerCut::flushFolder(const fs::path& folder) {
    noteFolder(folder);
}

void PowerCut::noteBytes(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0) throw std::runtime_error(std::strerror(errno));
    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto count =
            pread(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count <= 0) break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    const std::lock_guard lock(mutex_);
    bytes_[status.st_ino] = std::move(bytes);
    ++flushes_;
}

void PowerCut::noteFolder(const fs::path& folder) {
    Names names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        struct stat status {};
        if (lstat(entry.path().c_str(), &status) != 0) continue;
        names[entry.path().filename().string()] = {status.st_ino, S_ISDIR(status.st_mode)};
    }
    const std::lock_guard lock(mutex_);
    names_[fs::weakly_canonical(folder)] = std::move(names);
    ++flushes_;
}

void PowerCut::leaveIn(const fs::path& target) const {
    const std::lock_guard lock(mutex_);
    fs::create_directories(target);
    leave(folder_, target);
}

void PowerCut::leave(const fs::path& folder, const fs::path& target) const {
    const auto names = names_.find(folder);
    if (names == names_.end()) return;
    for (const auto& [name, kept] : names->second) {
        if (kept.folder) {
            fs::create_directory(target / name);
            leave(folder / name, target / name);
            continue;
        }
        const auto bytes = bytes_.find(kept.inode);
        std::ofstream(target / name, std::ios::binary)
            << (bytes == bytes_.end() ? std::string() : bytes->second);
    }
}

int PowerCut::flushes() const {
    const std::lock_guard lock(mutex_);
    return flushes_;
}

}  // namespace support
