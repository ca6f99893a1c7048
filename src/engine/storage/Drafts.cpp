#include "engine/storage/Drafts.hpp"

#include <algorithm>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <zlib.h>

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

std::uint64_t numberIn(const std::ssub_match& match, int base = 10) {
    return std::stoull(match.str(), nullptr, base);
}

}  // namespace

std::optional<Found> parse(const std::filesystem::path& draft) {
    static const std::regex kDraft(R"((.+)\.([0-9]{1,19})-([0-9]{1,19})-([0-9a-f]{8})\.part)");
    const std::string name = draft.filename().string();
    std::smatch match;
    if (!std::regex_match(name, match, kDraft)) return std::nullopt;
    return Found{draft.parent_path() / match[1].str(),
                 {numberIn(match[2]), numberIn(match[3]),
                  static_cast<std::uint32_t>(numberIn(match[4], 16))}};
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
