#include "desktop/launch/Settings.hpp"

#include <cstring>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "desktop/Prelude.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {
namespace {

Json readRecord(const std::filesystem::path& path) {
    const auto failure = [&](std::string_view why) {
        return std::runtime_error(
            fmt::format("cannot read the settings file {}: {}", path.string(), why));
    };
    if (std::error_code error; std::filesystem::is_directory(path, error)) {
        throw failure("it is a folder");
    }
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw failure(std::strerror(errno));
    std::ostringstream text;
    text << file.rdbuf();
    auto record = parseJson(text.str());
    if (!record || !record->is_object()) throw failure("it is not a JSON object");
    return std::move(*record);
}

}  // namespace

AppSettings loadSettings(const std::optional<std::filesystem::path>& file) {
    Json settings = readRecord(shippedResources() / "settings.json");
    if (file) settings.merge_patch(readRecord(*file));
    return AppSettings(std::move(settings));
}

}  // namespace desktop
