/*
 * Files are opened by descriptor, with flags that keep a named pipe from holding the caller, and
 * then mostly handled as C streams. A read goes through `openToRead`, which has the kind of file
 * checked, and then `readUpTo`, which stops at a limit. `handOver` writes through a stream, while
 * `create` uses plain system calls on a file that must be new. Errors are built before a
 * descriptor is closed, since closing may change `errno`.
 */
#include "engine/storage/FileBytes.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/FileError.hpp"

namespace engine::fileBytes {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
using Step = FileError::Step;

// Gives fewer bytes than the limit when the file ends first. With a limit of 100000, it asks for
// 65536 bytes and then for 34464.
std::string readUpTo(const std::filesystem::path& file, std::FILE* opened, std::uint64_t limit) {
    std::string bytes;
    std::array<char, 65536> block;
    while (bytes.size() < limit) {
        const auto wanted = std::min<std::uint64_t>(block.size(), limit - bytes.size());
        const auto count = std::fread(block.data(), 1, wanted, opened);
        if (count == 0) break;
        bytes.append(block.data(), count);
    }
    // A count of 0 means either the end or an error, and only this tells them apart. Reading a
    // folder fails here.
    if (std::ferror(opened)) throw FileError::refused(file, Step::read, "reading it");
    return bytes;
}

/// What a file that is neither a regular one nor a folder is, as the player would call it.
std::string_view kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "something else";
}

/// Takes over an open descriptor as a stream to read, unless it is neither a regular file nor a
/// folder.
OpenFile streamToRead(int descriptor, const std::filesystem::path& file) {
    constexpr std::string_view kOpening = "opening it to read";
    struct stat status {};
    std::optional<FileError> refusal;
    // The open descriptor is examined rather than the path, so what is checked is what will be
    // read, even if the name is given to another file meanwhile.
    if (::fstat(descriptor, &status) != 0) {
        refusal = FileError::refused(file, Step::open, kOpening);
    } else if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
        refusal = FileError(
            fmt::format("{}: it is {}, not a regular file", file.string(), kindOf(status.st_mode)),
            Step::read);
    }
    OpenFile opened(refusal ? nullptr : ::fdopen(descriptor, "rb"), std::fclose);
    if (!opened && !refusal) refusal = FileError::refused(file, Step::open, kOpening);
    if (refusal) {
        ::close(descriptor);
        // No stream took the descriptor over on this way out, so it is closed by hand.
        throw *refusal;
    }
    return opened;
}

/// Opens a file to read without waiting for it: a named pipe with no writer, or a device, would
/// otherwise hold the caller for as long as it likes. Nothing when there is no such file. A
/// folder opens, and its read fails as before.
OpenFile openToRead(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // A missing folder on the way, or a link that leads to nothing, counts as no such file too.
    if (descriptor < 0 && errno == ENOENT) return {nullptr, std::fclose};
    if (descriptor < 0) throw FileError::refused(file, Step::open, "opening it to read");
    return streamToRead(descriptor, file);
}

/// As `fopen` would, but a named pipe with no reader is refused at once rather than waited for.
OpenFile openToWrite(const std::filesystem::path& file, Writing how) {
    constexpr mode_t kAsFopen = 0666;
    const bool replacing = how == Writing::replacing;
    // With O_NONBLOCK, opening a pipe that has no reader fails instead of waiting. The file is
    // emptied here by O_TRUNC, as `fdopen` does not do that even with "wb".
    const int descriptor = ::open(
        file.c_str(),
        O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | (replacing ? O_TRUNC : O_APPEND), kAsFopen);
    if (descriptor < 0) throw FileError::refused(file, Step::open, "opening it to write");
    OpenFile opened(::fdopen(descriptor, replacing ? "wb" : "ab"), std::fclose);
    if (!opened) {
        const FileError error = FileError::refused(file, Step::open, "opening it to write");
        ::close(descriptor);
        throw error;
    }
    return opened;
}

std::string describeLimit(std::uint64_t limit) {
    constexpr std::uint64_t kMebibyte = 1 << 20;
    // Only whole mebibytes are given as such: 67108864 becomes "64 MiB", while 1572864 stays in
    // bytes.
    if (limit >= kMebibyte && limit % kMebibyte == 0) {
        return fmt::format("reading more than {} MiB", limit / kMebibyte);
    }
    return fmt::format("reading more than {} bytes", limit);
}

}  // namespace

void handOver(const std::filesystem::path& file, std::string_view bytes, Writing how) {
    OpenFile opened = openToWrite(file, how);
    // The bytes are written as one item, so 1 means all of them. Empty content skips the call,
    // which would give 0 and look like a failure.
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, opened.get()) != 1) {
        throw FileError::refused(file, Step::write, "writing it");
    }
    // Flushed apart from the close, so that a full disk is reported as a failed write.
    if (std::fflush(opened.get()) != 0) throw FileError::refused(file, Step::write, "writing it");
    // Released first, as `fclose` ends the stream even when it fails and must not be called on it
    // twice.
    if (std::fclose(opened.release()) != 0) {
        throw FileError::refused(file, Step::close, "closing it");
    }
}

void create(const std::filesystem::path& file, std::string_view bytes,
            std::filesystem::perms permissions) {
    // O_EXCL refuses a name that is already there, even a link that leads nowhere.
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  static_cast<mode_t>(permissions));
    if (descriptor < 0) throw FileError::refused(file, Step::open, "making it");
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        // A signal came before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const FileError error = FileError::refused(file, Step::write, "writing it");
            ::close(descriptor);
            throw error;
        }
        // The system may take only part: if it takes 4 of 10 bytes, the next round writes the
        // other 6.
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(descriptor) != 0) throw FileError::refused(file, Step::close, "closing it");
}

std::optional<std::string> read(const std::filesystem::path& file) {
    return read(file, kLargestFile);
}

std::optional<std::string> read(const std::filesystem::path& file, std::uint64_t limit) {
    const OpenFile opened = openToRead(file);
    if (!opened) return std::nullopt;
    // One byte past the limit is asked for, to tell a file that just fits from a larger one: with
    // a limit of 10, 10 bytes pass and 11 throw.
    std::string bytes = readUpTo(file, opened.get(), limit + 1);
    if (bytes.size() > limit) {
        throw FileError::refused(file, Step::read, describeLimit(limit),
                                 std::make_error_code(std::errc::file_too_large));
    }
    return bytes;
}

// Unlike `read`, this throws for a missing file. One shorter than `size` is given whole.
std::string readStart(const std::filesystem::path& file, std::uint64_t size) {
    const OpenFile opened = openToRead(file);
    if (!opened) {
        throw FileError::refused(file, Step::open, "opening it to read",
                                 std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return readUpTo(file, opened.get(), size);
}

bool opens(const std::filesystem::path& file) {
    try {
        return openToRead(file) != nullptr;
    } catch (const FileError&) {
        return false;
    }
}

}  // namespace engine::fileBytes
