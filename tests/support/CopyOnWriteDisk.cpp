/*
 * Plays a full copy-on-write disk by taking write access away from mapped pages and giving it
 * back. The constructor registers the object with setCopyOnWrite() and the destructor withdraws
 * it. One mutex covers the full flag and the protection changes that depend on it, so a page being
 * mapped or readied on another thread gets the protection that fits the flag.
 */
#include "support/CopyOnWriteDisk.hpp"

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <sys/mman.h>
#include <unistd.h>

#include "engine/storage/FileError.hpp"
#include "support/SqliteFiles.hpp"

namespace support {
namespace {

void protect(volatile void* pages, std::size_t size, int protection) {
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    // mprotect() wants its start on a page boundary, so the start is rounded down, which the mask
    // does because page sizes are powers of two. With pages of 4096, 0x12345 becomes 0x12000.
    const auto from = reinterpret_cast<std::uintptr_t>(pages) & ~(pageSize - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(pages) + size;
    mprotect(reinterpret_cast<void*>(from), to - from, protection);
}

}  // namespace

CopyOnWriteDisk::CopyOnWriteDisk(std::filesystem::path folder) : folder_(std::move(folder)) {
    setCopyOnWrite(this);
}

CopyOnWriteDisk::~CopyOnWriteDisk() {
    setCopyOnWrite(nullptr);
}

void CopyOnWriteDisk::readyMappedPages(volatile void* pages, std::size_t size,
                                       const std::filesystem::path& file) {
    {
        const std::lock_guard lock(mutex_);
        if (full_) {
            throw engine::FileError::refused(file, engine::FileError::Step::write,
                                             "readying its mapped pages for writes",
                                             std::make_error_code(std::errc::no_space_on_device));
        }
        protect(pages, size, PROT_READ | PROT_WRITE);
    }
    Disk::readyMappedPages(pages, size, file);
}

void CopyOnWriteDisk::mapped(volatile void* pages, std::size_t size) {
    const std::lock_guard lock(mutex_);
    // While it is full no page is readied, so none may be written.
    if (full_) protect(pages, size, PROT_READ);
}

void CopyOnWriteDisk::fill() {
    const std::lock_guard lock(mutex_);
    full_ = true;
    protectIndexes(PROT_READ);
}

void CopyOnWriteDisk::makeRoom() {
    const std::lock_guard lock(mutex_);
    full_ = false;
    protectIndexes(PROT_READ | PROT_WRITE);
}

void CopyOnWriteDisk::protectIndexes(int protection) const {
    // The system's own list is read, so mappings are found whichever connection made them.
    std::ifstream maps("/proc/self/maps");
    // The slash at the end keeps a folder such as "/tmp/ab" from passing for one inside "/tmp/a".
    const std::string inside = folder_.string() + "/";
    for (std::string line; std::getline(maps, line);) {
        // "<from>-<to> <permissions> <offset> <device> <inode> <path>"
        const auto path = line.find('/');
        // A line without a slash belongs to a mapping without a file.
        if (path == std::string::npos) continue;
        const std::string file = line.substr(path);
        if (!file.starts_with(inside) || !file.ends_with("-shm")) continue;
        std::istringstream range(line);
        std::uintptr_t from = 0;
        std::uintptr_t to = 0;
        char dash = 0;
        range >> std::hex >> from >> dash >> to;
        protect(reinterpret_cast<void*>(from), to - from, protection);
    }
}

}  // namespace support
