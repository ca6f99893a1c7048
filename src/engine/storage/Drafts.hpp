#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

/// The names of drafts. A draft lies beside its file, and its name tells its place in the order of
/// drafts, its size and the CRC-32 of its bytes, "<name>.<sequence>-<size>-<crc>.part", so that a
/// launch can tell a whole one from what a power cut left of it, and the newest from older ones.
namespace engine::drafts {

/// What a draft's name tells.
struct Mark {
    std::uint64_t sequence = 0;
    std::uint64_t size = 0;
    std::uint32_t crc = 0;
};

struct Found {
    std::filesystem::path file;
    Mark mark;
};

/// A draft that an earlier run left.
struct Left {
    Mark mark;
    std::filesystem::path draft;
};

/// The file that a draft is for; nothing for a name that is not a draft's.
std::optional<Found> parse(const std::filesystem::path& draft);

/// The drafts that an earlier run left in a folder and in those it holds, by the file that each is
/// for: regular files only, not links, of files whose name inside the folder is one that could
/// be saved. Throws a `FileError` when the folder cannot be read.
std::map<std::filesystem::path, std::vector<Left>> leftIn(
    const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isSaveName);

/// Whether the bytes are those the draft was written with.
bool holds(const Mark& mark, std::string_view bytes);

/// The name of the draft of these bytes that takes that place in the order.
std::filesystem::path nameOf(const std::filesystem::path& file, std::uint64_t sequence,
                             std::string_view bytes);

}  // namespace engine::drafts
