#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include <sys/types.h>

#include "engine/storage/FileBytes.hpp"

namespace engine {

/// Where written bytes are made to stay through a power cut. Until then a file's new bytes, and
/// the names that were made, changed or removed in a folder, live in the system's memory only. The
/// save writer flushes through this, so a test can stand in for it and see what a cut would keep.
class Disk {
public:
    virtual ~Disk() = default;

    /// Hands a file's bytes to the system, where a full disk refuses them. Throws a `FileError`
    /// that names the file.
    virtual void handOver(const std::filesystem::path& file, std::string_view bytes,
                          fileBytes::Writing how);

    /// Makes the bytes written to an open file stay. Throws a `FileError` that names the file.
    virtual void flush(int descriptor, const std::filesystem::path& file);

    /// Writes the bytes of an open file again, as the system holds them, after a flush of them
    /// failed: the system took them for written, and only bytes written since reach the disk at
    /// the next flush. Throws a `FileError` that names the file.
    virtual void writeAgain(int descriptor, const std::filesystem::path& file);

    /// Writes bytes into an open file again at their place, after a flush of them failed, from
    /// what was kept of them. Throws a `FileError` that names the file.
    virtual void writeAt(int descriptor, const std::filesystem::path& file, off_t offset,
                         std::string_view bytes);

    /// Makes the names in a folder stay: the files made, renamed into it and removed from it.
    virtual void flushFolder(const std::filesystem::path& folder);

    /// Gives each page of a shared mapping of a file, such as SQLite's index of a log, the room on
    /// the disk that a write into it needs, as that write would, without writing. A file system
    /// that writes each changed page anew needs room at the first write into a page after each
    /// write-back, and where it has none the writing program gets SIGBUS, not an error: here a
    /// `FileError` whose cause is `no_space_on_device` tells of it instead. A system that cannot
    /// do this beforehand leaves the pages as they are. Throws a `FileError` that names the file.
    virtual void readyMappedPages(volatile void* pages, std::size_t size,
                                  const std::filesystem::path& file);
};

}  // namespace engine
