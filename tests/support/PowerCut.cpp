#include "support/PowerCut.hpp"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/SqliteFiles.hpp"

namespace support {

namespace fs = std::filesystem;

PowerCut::PowerCut(fs::path folder, std::chrono::milliseconds flushTime)
    : folder_(fs::weakly_canonical(folder)), flushTime_(0) {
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
    flushTime_ = flushTime;
    setPowerCut(this);
}

PowerCut::~PowerCut() {
    setPowerCut(nullptr);
}

void PowerCut::flush(int descriptor, const fs::path&) {
    noteBytes(descriptor);
}

void PowerCut::flushFolder(const fs::path& folder) {
    noteFolder(folder);
}

namespace {

struct Found {
    std::int64_t inode = 0;
    std::int64_t born = 0;
    std::int64_t size = 0;
    bool folder = false;
};

/// Of an open file when the path is empty.
std::optional<Found> find(int descriptor, const char* path) {
    struct statx status {};
    const int flags = *path ? AT_SYMLINK_NOFOLLOW : AT_EMPTY_PATH;
    if (statx(descriptor, path, flags, STATX_INO | STATX_BTIME | STATX_SIZE | STATX_TYPE,
              &status) != 0) {
        return std::nullopt;
    }
    return Found{static_cast<std::int64_t>(status.stx_ino),
                 status.stx_btime.tv_sec * 1'000'000'000 + status.stx_btime.tv_nsec,
                 static_cast<std::int64_t>(status.stx_size), S_ISDIR(status.stx_mode)};
}

}  // namespace

void PowerCut::noteBytes(int descriptor) {
    std::this_thread::sleep_for(flushTime_);
    const auto status = find(descriptor, "");
    if (!status) throw std::runtime_error(std::strerror(errno));
    std::string bytes(static_cast<std::size_t>(status->size), '\0');
    std::size_t done = 0;
    while (done < bytes.size()) {
        const auto count =
            pread(descriptor, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
        if (count <= 0) break;
        done += static_cast<std::size_t>(count);
    }
    bytes.resize(done);
    const std::lock_guard lock(mutex_);
    bytes_[{static_cast<ino_t>(status->inode), status->born}] = std::move(bytes);
    ++flushes_;
}

void PowerCut::noteFolder(const fs::path& folder) {
    std::this_thread::sleep_for(flushTime_);
    Names names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const auto status = find(AT_FDCWD, entry.path().c_str());
        if (!status) continue;
        names[entry.path().filename().string()] = {
            {static_cast<ino_t>(status->inode), status->born}, status->folder};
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
        const auto bytes = bytes_.find(kept.file);
        std::ofstream(target / name, std::ios::binary)
            << (bytes == bytes_.end() ? std::string() : bytes->second);
    }
}

int PowerCut::flushes() const {
    const std::lock_guard lock(mutex_);
    return flushes_;
}

}  // namespace support
