#include "engine/storage/Disk.hpp"

#include <array>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/storage/FileError.hpp"

namespace engine {

using Step = FileError::Step;

void Disk::handOver(const std::filesystem::path& file, std::string_view bytes,
                    fileBytes::Writing how) {
    fileBytes::handOver(file, bytes, how);
}

void Disk::flush(int descriptor, const std::filesystem::path& file) {
    if (fdatasync(descriptor) != 0) throw FileError::refused(file, Step::flush, "flushing it");
}

void Disk::writeAgain(int descriptor, const std::filesystem::path& file) {
    std::array<char, 1 << 16> bytes{};
    for (off_t at = 0;;) {
        const ssize_t read = pread(descriptor, bytes.data(), bytes.size(), at);
        if (read < 0) throw FileError::refused(file, Step::read, "reading to write it again");
        if (read == 0) return;
        if (pwrite(descriptor, bytes.data(), static_cast<std::size_t>(read), at) != read) {
            throw FileError::refused(file, Step::write, "writing it again");
        }
        at += read;
    }
}

void Disk::writeAt(int descriptor, const std::filesystem::path& file, off_t offset,
                   std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = pwrite(descriptor, bytes.data(), bytes.size(), offset);
        if (written <= 0) throw FileError::refused(file, Step::write, "writing it again");
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
}

void Disk::flushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        throw FileError::refused(folder, Step::flush, "opening the folder to flush it");
    const bool flushed = fsync(descriptor) == 0;
    const auto cause = FileError::lastError();
    close(descriptor);
    if (!flushed) throw FileError::refused(folder, Step::flush, "flushing the folder", cause);
}

void Disk::readyMappedPages(volatile void* pages, std::size_t size,
                            const std::filesystem::path& file) {
    static const auto pageSize = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto from = reinterpret_cast<std::uintptr_t>(pages) & ~(pageSize - 1);
    const auto to = reinterpret_cast<std::uintptr_t>(pages) + size;
    // The pages are made writable and dirty, as a write makes them, and stay so until the system
    // writes them back.
    while (madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0) {
        switch (errno) {
            case EINTR: continue;
            // Where a write would have met SIGBUS: the file system found no room for the page.
            case EFAULT:
                throw FileError::refused(file, Step::write, "readying its mapped pages for writes",
                                         std::make_error_code(std::errc::no_space_on_device));
            // A kernel before 5.14, which knows no such advice (EINVAL), or a system that does not
            // carry it out: the pages are left as they are, and SQLite writes as it always did.
            default: return;
        }
    }
}

}  // namespace engine
