/*
 * Finds the path that a save really goes to when its name is a link. `nameOf` and `placeOf` call
 * each other: a companion's place comes from its database's, and the links from there on are
 * followed one by one. Both only look; `checkedPlaceOf` is the one that throws.
 */
#include "engine/storage/SaveLinks.hpp"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/storage/FileError.hpp"

namespace engine::saveLinks {
namespace {

namespace fs = std::filesystem;

/// As many links as the system follows itself before it gives up.
constexpr int kMostLinks = 40;

bool isLink(const fs::path& file) {
    std::error_code unknown;
    // A name that is missing or can't be looked at counts as no link, without a throw.
    return fs::is_symlink(fs::symlink_status(file, unknown));
}

}  // namespace

fs::path nameOf(const fs::path& file) {
    const std::string name = file.filename().string();
    for (const std::string_view suffix : {"-wal", "-shm", "-journal"}) {
        if (!name.ends_with(suffix) || name.size() == suffix.size() || isLink(file)) continue;
        const fs::path database = file.parent_path() / name.substr(0, name.size() - suffix.size());
        // With `a.db` a link to `/kept/b.db`, `a.db-wal` becomes `/kept/b.db-wal`. A companion
        // that is itself a link was passed over above and keeps its own name.
        if (isLink(database)) return placeOf(database) += suffix;
    }
    return file;
}

fs::path placeOf(const fs::path& file) {
    fs::path place = nameOf(file);
    for (int followed = 0; followed < kMostLinks && isLink(place); ++followed) {
        std::error_code unreadable;
        const fs::path target = fs::read_symlink(place, unreadable);
        if (unreadable) break;
        // `saves/a.db` leading to `../kept/a.db` gives `saves/../kept/a.db`; the path is not
        // normalised.
        place = target.is_absolute() ? target : place.parent_path() / target;
    }
    return place;
}

fs::path checkedPlaceOf(const fs::path& file) {
    const fs::path place = placeOf(file);
    constexpr std::string_view kDoing = "saving where its link leads";
    // Still a link after `placeOf`: the 40 steps ran out, or a link could not be read.
    if (isLink(place)) {
        throw FileError::refused(file, FileError::Step::open, kDoing,
                                 std::make_error_code(std::errc::too_many_symbolic_link_levels));
    }
    if (place == file) return place;
    // A target that does not exist yet passes both checks below, so a first save can create it.
    std::error_code unknown;
    const fs::file_status status = fs::status(place, unknown);
    if (fs::is_directory(status)) {
        throw FileError::refused(file, FileError::Step::open, kDoing,
                                 std::make_error_code(std::errc::is_a_directory));
    }
    if (fs::exists(status) && !fs::is_regular_file(status)) {
        throw FileError(
            fmt::format("{}: {}: {} is not a regular file", file.string(), kDoing, place.string()));
    }
    return place;
}

}  // namespace engine::saveLinks
