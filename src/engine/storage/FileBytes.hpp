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

/// Hands the bytes to the system; they are not on the disk yet.
void handOver(const std::filesystem::path& file, std::string_view bytes, Writing how);

/// Nothing when there is no such file.
std::optional<std::string> read(const std::filesystem::path& file);

/// The first bytes of the file, up to that many.
std::string readStart(const std::filesystem::path& file, std::uint64_t size);

}  // namespace engine::fileBytes
