#include "engine/storage/Drafts.hpp"

#include <algorithm>
#include <charconv>
#include <regex>
#include <set>
#include <string>
#include <utility>

#include <fmt/format.h>
#include <sys/stat.h>
#include <zlib.h>

#include "engine/storage/FileError.hpp"
#include "engine/storage/SaveLinks.hpp"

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
    // As many digits as `nameOf` writes for any sequence and size. Never destroyed: a save writer
    // left running at exit still reads the names of drafts.
    static const auto& kDraft =
        *new std::regex(R"((.+)\.([0-9]{1,20})-([0-9]{1,20})-([0-9a-f]{8})\.part)");
    const std::string name = draft.filename().string();
    if (!name.ends_with(".part")) return std::nullopt;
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
    namespace fs = std::filesystem;
    std::map<fs::path, std::vector<Left>> left;
    // One file may be reached both by its own name and through a link.
    std::set<std::pair<dev_t, ino_t>> found;
    const auto take = [&](const fs::directory_entry& entry, const fs::path& inside) {
        // A link named like a draft is not one of ours, nor is what it points at.
        if (!fs::is_regular_file(entry.symlink_status())) return;
        auto draft = parse(entry.path());
        if (!draft || !isSaveName(draft->file.lexically_relative(inside).string())) return;
        struct stat status {};
        if (stat(entry.path().c_str(), &status) == 0 &&
            !found.emplace(status.st_dev, status.st_ino).second) {
            return;
        }
        left[draft->file].push_back({draft->mark, entry.path()});
    };
    std::vector<fs::path> links;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            take(entry, folder);
            const fs::path name = entry.path().lexically_relative(folder);
            if (entry.is_symlink() && isSaveName(name.string())) links.push_back(entry.path());
        }
        // The drafts of a save kept through a link lie beside the file that it leads to, if it
        // leads where a save can be kept: beside a folder, a device or a circle, they are others'.
        for (const fs::path& link : links) {
            fs::path place;
            try {
                place = saveLinks::checkedPlaceOf(link);
            } catch (const FileError&) {
                continue;
            }
            if (place == link) continue;
            std::error_code missing;
            fs::directory_iterator beside(place.parent_path(), missing);
            if (missing == std::errc::no_such_file_or_directory) continue;
            if (missing) throw fs::filesystem_error("", place.parent_path(), missing);
            for (const auto& entry : beside) {
                if (auto draft = parse(entry.path()); draft && draft->file == place) {
                    take(entry, place.parent_path());
                }
            }
        }
    } catch (const fs::filesystem_error& error) {
        const fs::path& where = error.path1().empty() ? folder : error.path1();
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
