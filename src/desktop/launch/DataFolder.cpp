#include "desktop/launch/DataFolder.hpp"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <stdexcept>
#include <vector>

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

/// Where the game keeps what it saves.
constexpr const char* kInside[] = {"documents", "caches", "temporary"};

/// The folders whose names change as the folder and those above it that are missing are made.
std::vector<fs::path> missingFrom(const fs::path& folder) {
    std::vector<fs::path> changed;
    std::error_code unknown;
    for (fs::path missing = folder; !missing.empty() && !fs::exists(missing, unknown);
         missing = missing.parent_path()) {
        changed.push_back(missing.parent_path());
    }
    return changed;
}

}  // namespace

void lockFolder(int folder, std::string_view named) {
    int failed = 0;
    do {
        failed = flock(folder, LOCK_EX | LOCK_NB);
    } while (failed != 0 && errno == EINTR);
    if (failed == 0) return;
    if (errno == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("the game is already running on {}", named));
    }
    throw std::runtime_error(fmt::format("cannot lock {} against other copies: {}", named,
                                         std::generic_category().message(errno)));
}

void lockDataFolder(int folder, const fs::path& path) {
    lockFolder(folder, "the data folder " + path.string());
}

DataFolder::DataFolder(const std::optional<fs::path>& path) : path_(path ? *path : usersFolder()) {
    checkLength(fs::absolute(path_));
    const std::vector<fs::path> madeIn = missingFrom(fs::absolute(path_));
    std::error_code error;
    fs::create_directories(path_, error);
    if (error) failToWrite(path_, error);
    path_ = fs::absolute(path_);
    checkWritable(path_);
    for (const char* inner : kInside) {
        checkWritable(path_ / inner);
    }

    // The lock is on the folder itself, so that no file is left behind by a crash.
    const int lock = open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) failToWrite(path_, {errno, std::generic_category()});
    locks_.push_back(lock);
    try {
        lockDataFolder(lock, path_);
        changed_ = madeIn;
        for (const char* inner : kInside) {
            lockInside(inner);
        }
    } catch (...) {
        for (const int taken : locks_) {
            close(taken);
        }
        throw;
    }
}

void DataFolder::lockInside(std::string_view name) {
    const fs::path folder = path_ / name;
    std::error_code error;
    if (fs::create_directory(folder, error) &&
        std::ranges::find(changed_, path_) == changed_.end()) {
        changed_.push_back(path_);
    }
    if (error) failToWrite(folder, error);
    // Opened through the player's links, it is the folder where the saves really are.
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) failToWrite(folder, {errno, std::generic_category()});
    locks_.push_back(lock);
    const fs::path real = fs::canonical(folder, error);
    lockFolder(lock, fmt::format("{}, the {} folder of the data folder {}",
                                 (error ? folder : real).string(), name, path_.string()));
}

DataFolder::~DataFolder() {
    for (const int lock : locks_) {
        close(lock);
    }
}

}  // namespace desktop
