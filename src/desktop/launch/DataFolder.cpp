#include "desktop/launch/DataFolder.hpp"

#include <cerrno>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace desktop {
namespace {

namespace fs = std::filesystem;

fs::path usersFolder() {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", "trimtide"), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("no data folder: {}", SDL_GetError()));
    return path.get();
}

[[noreturn]] void failToWrite(const fs::path& folder, std::error_code cause) {
    throw std::runtime_error(
        fmt::format("cannot write to the data folder {}: {}", folder.string(), cause.message()));
}

/// A folder that is not there yet passes. The rights are those that the game's writes will have,
/// not those of the user who started it.
void checkWritable(const fs::path& folder) {
    const fs::path here = folder / ".";
    if (faccessat(AT_FDCWD, here.c_str(), R_OK | W_OK | X_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        failToWrite(folder, {errno, std::generic_category()});
    }
}

/// SQLite opens no file whose path is longer than 512 bytes, and a database's journal adds 8 to
/// its name. The longest that the game keeps is the table store's metadata.
constexpr std::size_t kLongestDatabasePath = 512 - 8;
constexpr std::string_view kLongestDatabase = "documents/QVTableToDiskMetadata.db";

void checkLength(const fs::path& folder) {
    const std::size_t longest = kLongestDatabasePath - kLongestDatabase.size() - 1;
    if (folder.native().size() > longest) {
        throw std::runtime_error(fmt::format(
            "the path of the data folder {} is too long for its databases: it has {} bytes, and "
            "at most {} will do",
            folder.string(), folder.native().size(), longest));
    }
}

}  // namespace

void lockDataFolder(int folder, const fs::path& path) {
    int failed = 0;
    do {
        failed = flock(folder, LOCK_EX | LOCK_NB);
    } while (failed != 0 && errno == EINTR);
    if (failed == 0) return;
    if (errno == EWOULDBLOCK) {
        throw std::runtime_error("the game is already running on the data folder " + path.string());
    }
    throw std::runtime_error(fmt::format("cannot lock the data folder {} against other copies: {}",
                                         path.string(), std::generic_category().message(errno)));
}

DataFolder::DataFolder(const std::optional<fs::path>& path) : path_(path ? *path : usersFolder()) {
    checkLength(fs::absolute(path_));
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) failToWrite(path_, error);
    path_ = fs::absolute(path_);
    checkWritable(path_);
    for (const char* inner : {"documents", "caches", "temporary"}) {
        checkWritable(path_ / inner);
    }

    // The lock is on the folder itself, so that no file is left behind by a crash.
    lock_ = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock_ < 0) failToWrite(path_, {errno, std::generic_category()});
    try {
        lockDataFolder(lock_, path_);
    } catch (...) {
        close(lock_);
        throw;
    }
}

DataFolder::~DataFolder() {
    close(lock_);
}

}  // namespace desktop
