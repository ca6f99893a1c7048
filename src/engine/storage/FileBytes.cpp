#include "engine/storage/FileBytes.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/storage/FileError.hpp"

namespace engine::fileBytes {
namespace {

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;
using Step = FileError::Step;

std::string readUpTo(const std::filesystem::path& file, std::FILE* opened, std::uint64_t limit) {
    std::string bytes;
    std::array<char, 65536> block;
    while (bytes.size() < limit) {
        const auto wanted = std::min<std::uint64_t>(block.size(), limit - bytes.size());
        const auto count = std::fread(block.data(), 1, wanted, opened);
        if (count == 0) break;
        bytes.append(block.data(), count);
    }
    if (std::ferror(opened)) throw FileError::refused(file, Step::read, "reading it");
    return bytes;
}

std::string describeLimit(std::uint64_t limit) {
    constexpr std::uint64_t kMebibyte = 1 << 20;
    if (limit >= kMebibyte && limit % kMebibyte == 0) {
        return fmt::format("reading more than {} MiB", limit / kMebibyte);
    }
    return fmt::format("reading more than {} bytes", limit);
}

}  // namespace

void handOver(const std::filesystem::path& file, std::string_view bytes, Writing how) {
    const bool replacing = how == Writing::replacing;
    OpenFile opened(std::fopen(file.c_str(), replacing ? "wb" : "ab"), std::fclose);
    if (!opened) throw FileError::refused(file, Step::open, "opening it to write");
    if (!bytes.empty() && std::fwrite(bytes.data(), bytes.size(), 1, opened.get()) != 1) {
        throw FileError::refused(file, Step::write, "writing it");
    }
    if (std::fflush(opened.get()) != 0) throw FileError::refused(file, Step::write, "writing it");
    if (std::fclose(opened.release()) != 0) {
        throw FileError::refused(file, Step::close, "closing it");
    }
}

void create(const std::filesystem::path& file, std::string_view bytes,
            std::filesystem::perms permissions) {
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                  static_cast<mode_t>(permissions));
    if (descriptor < 0) throw FileError::refused(file, Step::open, "making it");
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            const FileError error = FileError::refused(file, Step::write, "writing it");
            ::close(descriptor);
            throw error;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::close(descriptor) != 0) throw FileError::refused(file, Step::close, "closing it");
}

std::optional<std::string> read(const std::filesystem::path& file) {
    return read(file, kLargestFile);
}

std::optional<std::string> read(const std::filesystem::path& file, std::uint64_t limit) {
    OpenFile opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened && errno == ENOENT) return std::nullopt;
    if (!opened) throw FileError::refused(file, Step::open, "opening it to read");
    std::string bytes = readUpTo(file, opened.get(), limit + 1);
    if (bytes.size() > limit) {
        throw FileError::refused(file, Step::read, describeLimit(limit),
                                 std::make_error_code(std::errc::file_too_large));
    }
    return bytes;
}

std::string readStart(const std::filesystem::path& file, std::uint64_t size) {
    OpenFile opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened) throw FileError::refused(file, Step::open, "opening it to read");
    return readUpTo(file, opened.get(), size);
}

}  // namespace engine::fileBytes
