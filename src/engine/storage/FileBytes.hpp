#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// A file's bytes, handed to the system and read back. Whatever fails throws a `FileError` that
/// names the file.
namespace engine::fileBytes {

enum class Writing { replacing, appending };

/// Larger than any file that the game writes or ships, and than any table that it keeps in a
/// database: a file of more is not read whole, lest a huge or endless one (a link to "/dev/zero")
/// use up the memory. It covers whatever is read whole through `read` and `Files::read`: the
/// tables and the client saves, photos, the stand-ins' caches, drafts taken up at a launch, the
/// shipped resources and pages.
constexpr std::uint64_t kLargestFile = std::uint64_t{64} << 20;

/// Hands the bytes to the system; they are not on the disk yet. A named pipe that nothing reads
/// is refused at once rather than waited for.
void handOver(const std::filesystem::path& file, std::string_view bytes, Writing how);

/// Makes a new file with these permissions, or fewer as the process's mask has it, and hands the
/// bytes to the system.
void create(const std::filesystem::path& file, std::string_view bytes,
            std::filesystem::perms permissions);

/// Nothing when there is no such file. A file of more than `kLargestFile` bytes throws, as too
/// large. Only a regular file is read: another, such as a named pipe or a device, throws at once
/// rather than wait for what it may give.
std::optional<std::string> read(const std::filesystem::path& file);

/// As `read`, but a file of more than `limit` bytes throws, as too large, once that many are read.
std::optional<std::string> read(const std::filesystem::path& file, std::uint64_t limit);

/// The first bytes of the file, up to that many. A file that is not a regular one throws.
std::string readStart(const std::filesystem::path& file, std::uint64_t size);

/// Whether the file opens to read at once: it is there, and is a regular file or a folder.
bool opens(const std::filesystem::path& file);

}  // namespace engine::fileBytes
