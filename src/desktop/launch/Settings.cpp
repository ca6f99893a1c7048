#include "desktop/launch/Settings.hpp"

#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "desktop/Prelude.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {
namespace {

/// Many times the size of any that the game ships or needs.
constexpr std::streamsize kLargestSettings = 1 << 20;

Json readRecord(const std::filesystem::path& path) {
    const auto failure = [&](std::string_view why) {
        return std::runtime_error(
            fmt::format("cannot read the settings file {}: {}", path.string(), why));
    };
    if (std::error_code error; std::filesystem::is_directory(path, error)) {
        throw failure("it is a folder");
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) throw failure(std::strerror(errno));
    std::string text(kLargestSettings + 1, '\0');
    file.read(text.data(), kLargestSettings + 1);
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (std::ssize(text) > kLargestSettings) {
        throw failure(fmt::format("it is larger than {} bytes", kLargestSettings));
    }
    auto record = parseJson(text);
    if (!record) throw failure(whyNotJson(text));
    if (!record->is_object()) throw failure("it is not a JSON object");
    return std::move(*record);
}

}  // namespace

AppSettings loadSettings(const std::optional<std::filesystem::path>& file) {
    Json settings = readRecord(shippedResources() / "settings.json");
    if (file) settings.merge_patch(readRecord(*file));
    return AppSettings(std::move(settings));
}

}  // namespace desktop
