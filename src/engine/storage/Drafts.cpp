#include "engine/storage/Drafts.hpp"

#include <algorithm>
#include <charconv>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <zlib.h>

#include "engine/storage/FileError.hpp"

namespace engine::drafts {
namespace {

std::uint32_t crcOf(std::string_view bytes) {
    uLong crc = crc32(0L, Z_NULL, 0);
    while (!bytes.empty()) {
        const auto block = static_cast<uInt>(std::min<std::size_t>(bytes.size(), 1U << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), block);
        bytes.remove_prefix(block);
    }
    return static_cast<std::uint32_t>(crc);
}

/// Nothing for a number too large for its field.
std::optional<std::uint64_t> numberIn(const std::ssub_match& match, int base = 10) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(&*match.first, &*match.second, number, base);
    if (error != std::errc() || end != &*match.second) return std::nullopt;
    return number;
}

}  // namespace

std::optional<Found> parse(const std::filesystem::path& draft) {
    // As many digits as `nameOf` writes for any sequence and size.
    static const std::regex kDraft(R"((.+)\.([0-9]{1,20})-([0-9]{1,20})-([0-9a-f]{8})\.part)");
    const std::string name = draft.filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, kDraft)) return std::nullopt;
    const auto sequence = numberIn(match[2]);
    const auto size = numberIn(match[3]);
    const auto crc = numberIn(match[4], 16);
    if (!sequence || !size || !crc) return std::nullopt;
    return Found{draft.parent_path() / match[1].str(),
                 {*sequence, *size, static_cast<std::uint32_t>(*crc)}};
}

std::map<std::filesystem::path, std::vector<Left>> leftIn(
    const std::filesystem::path& folder, const std::function<bool(std::string_view)>& isSaveName) {
    std::map<std::filesystem::path, std::vector<Left>> left;
    try {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            // A link named like a draft is not one of ours, nor is what it points at.
            if (!std::filesystem::is_regular_file(entry.symlink_status())) continue;
            auto found = parse(entry.path());
            if (!found || !isSaveName(found->file.lexically_relative(folder).string())) continue;
            left[found->file].push_back({found->mark, entry.path()});
        }
    } catch (const std::filesystem::filesystem_error& error) {
        const std::filesystem::path& where = error.path1().empty() ? folder : error.path1();
        throw FileError::refused(where, FileError::Step::read, "looking for drafts left in it",
                                 error.code());
    }
    return left;
}

bool holds(const Mark& mark, std::string_view bytes) {
    return bytes.size() == mark.size && crcOf(bytes) == mark.crc;
}

std::filesystem::path nameOf(const std::filesystem::path& file, std::uint64_t sequence,
                             std::string_view bytes) {
    return std::filesystem::path(file) +=
           fmt::format(".{}-{}-{:08x}.part", sequence, bytes.size(), crcOf(bytes));
}

}  // namespace engine::drafts
