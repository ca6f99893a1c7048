#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>

#include <sys/types.h>

#include "engine/storage/Disk.hpp"

namespace support {

/// Keeps, of a data folder, only what a power cut would leave of it: a file's bytes as they were
/// at its last flush, and a folder's names as they were at its last flush. A file whose name was
/// kept and whose bytes never were is left empty. The save writer flushes through it as its disk,
/// and SQLite through a file system of its own over the default one, for as long as it exists.
/// Nothing is flushed for real.
class PowerCut : public engine::Disk {
public:
    /// What the folder holds now is taken to be on the disk. Each flush takes `flushTime`, as on a
    /// disk that something else keeps busy.
    explicit PowerCut(std::filesystem::path folder,
                      std::chrono::milliseconds flushTime = std::chrono::milliseconds{0});
    ~PowerCut() override;
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    void flush(int descriptor, const std::filesystem::path& file) override;
    void flushFolder(const std::filesystem::path& folder) override;

    /// Makes a folder hold what the cut would leave, as it is at this moment.
    void leaveIn(const std::filesystem::path& target) const;

    int flushes() const;

    /// SQLite's flushes come here too.
    void noteFolder(const std::filesystem::path& folder);
    void noteBytes(int descriptor);

private:
    /// A number of a file that a removed one had may be given to a new one, which is told apart
    /// by the moment it was made.
    struct Identity {
        ino_t inode = 0;
        std::int64_t born = 0;
        auto operator<=>(const Identity&) const = default;
    };

    struct Name {
        Identity file;
        bool folder = false;
    };
    using Names = std::map<std::string, Name>;

    void leave(const std::filesystem::path& folder, const std::filesystem::path& target) const;

    std::filesystem::path folder_;
    std::chrono::milliseconds flushTime_;
    mutable std::mutex mutex_;
    std::map<Identity, std::string> bytes_;
    std::map<std::filesystem::path, Names> names_;
    int flushes_ = 0;
};

}  // namespace support
