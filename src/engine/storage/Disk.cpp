#include "engine/storage/Disk.hpp"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/storage/Files.hpp"

namespace engine {
namespace {

[[noreturn]] void refused(const std::filesystem::path& path) {
    const std::error_code error(errno, std::generic_category());
    throw FileError(fmt::format("{}: {}", path.string(), error.message()), FileError::Step::write,
                    error);
}

}  // namespace

void Disk::flush(int descriptor, const std::filesystem::path& file) {
    if (fdatasync(descriptor) != 0) refused(file);
}

void Disk::flushFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) refused(folder);
    const bool flushed = fsync(descriptor) == 0;
    const int cause = errno;
    close(descriptor);
    errno = cause;
    if (!flushed) refused(folder);
}

}  // namespace engine
