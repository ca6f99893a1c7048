#include "desktop/standins/CacheFile.hpp"

#include <set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "desktop/Prelude.hpp"
#include "engine/base/Faults.hpp"
#include "engine/native/Notices.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {
namespace {

/// The cache files that the player has been told of this run.
struct ToldUnreadable {
    std::set<std::string, std::less<>> names;
};

/// Once a run for each file: the error's text names the whole path first, the player is told the
/// file's name and what went wrong.
void tellUnreadable(std::string_view name, const FileError& error) {
    if (!require<ToldUnreadable>().names.emplace(name).second) return;
    const std::string_view said = error.what();
    const auto pathEnd = said.find(": ");
    const std::string_view why =
        pathEnd == std::string_view::npos ? said : said.substr(pathEnd + 2);
    require<Notices>().tell(
        "A save could not be read",
        fmt::format("{}: {}. The game goes on without what it held.", name, why));
}

}  // namespace

std::optional<std::string> CacheFile::read() const {
    try {
        return require<Files>().read(name, Directory::caches);
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
        tellUnreadable(name, error);
        return std::nullopt;
    }
}

void CacheFile::write(std::string_view bytes) const {
    try {
        require<Files>().write(name, Directory::caches, bytes);
    } catch (const FileError& error) {
        require<Faults>().record(error.what());
    }
}

Json CacheFile::readJson() const {
    return parseJson(read().value_or("")).value_or(nullptr);
}

}  // namespace desktop
