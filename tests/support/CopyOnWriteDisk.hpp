#pragma once

#include <filesystem>
#include <mutex>

#include "engine/storage/Disk.hpp"

namespace support {

/// A disk that writes each changed page anew, and can be full. A page of a shared mapping that
/// was written back, or freshly mapped, needs room at its next write, and where there is none the
/// writer gets SIGBUS. Full, it write-protects the mappings of SQLite's index files below its
/// folder, those there and those made meanwhile, so that a write into them that was not readied
/// ends the program, as it would there (with SIGSEGV), and readying a page fails for want of
/// room. With room, readying a page makes it writable again. SQLite's files tell it of each
/// mapping while it lives.
class CopyOnWriteDisk : public engine::Disk {
public:
    explicit CopyOnWriteDisk(std::filesystem::path folder);
    ~CopyOnWriteDisk() override;
    CopyOnWriteDisk(const CopyOnWriteDisk&) = delete;
    CopyOnWriteDisk& operator=(const CopyOnWriteDisk&) = delete;

    void readyMappedPages(volatile void* pages, std::size_t size,
                          const std::filesystem::path& file) override;

    /// A region of an index that SQLite mapped.
    void mapped(volatile void* pages, std::size_t size);

    void fill();
    void makeRoom();

private:
    /// Sets the protection of every mapping of an index file below the folder.
    void protectIndexes(int protection) const;

    std::filesystem::path folder_;
    std::mutex mutex_;
    bool full_ = false;
};

}  // namespace support
