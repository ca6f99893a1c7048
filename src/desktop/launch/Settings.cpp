/*
 * Builds the settings of a launch by reading the shipped JSON object and laying an optional second
 * file over it as a merge patch. Both go through the same reader, which turns the ways a file can
 * fail into one kind of runtime_error that names the path and the reason. Nothing is kept between
 * calls.
 */
#include "desktop/launch/Settings.hpp"

#include <fmt/format.h>

#include "desktop/Prelude.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/FileError.hpp"
#include "engine/storage/Files.hpp"

namespace desktop {
namespace {

/// Many times the size of any that the game ships or needs.
constexpr std::uint64_t kLargestSettings = 1 << 20;

/// The system's reason, or else the last words of the storage's own, which name the file first.
std::string reasonOf(const FileError& error) {
    if (error.cause() == std::errc::file_too_large) {
        return fmt::format("it is larger than {} bytes", kLargestSettings);
    }
    if (error.cause()) return error.cause().message();
    const std::string_view said = error.what();
    // Of "a: b: c" only "c" is kept, as the failure's text names the path already; without a ": "
    // the whole text stands.
    const auto last = said.rfind(": ");
    return std::string(last == std::string_view::npos ? said : said.substr(last + 2));
}

Json readRecord(const std::filesystem::path& path) {
    const auto failure = [&](std::string_view why) {
        return std::runtime_error(
            fmt::format("cannot read the settings file {}: {}", path.string(), why));
    };
    if (std::error_code error; std::filesystem::is_directory(path, error)) {
        throw failure("it is a folder");
    }
    std::optional<std::string> text;
    try {
        text = fileBytes::read(path, kLargestSettings);
    } catch (const FileError& error) {
        throw failure(reasonOf(error));
    }
    if (!text) throw failure(std::make_error_code(std::errc::no_such_file_or_directory).message());
    auto record = parseJson(*text);
    if (!record) throw failure(whyNotJson(*text));
    if (!record->is_object()) throw failure("it is not a JSON object");
    return std::move(*record);
}

}  // namespace

AppSettings loadSettings(const std::optional<std::filesystem::path>& file) {
    Json settings = readRecord(shippedResources() / "settings.json");
    // Nested objects are merged too: {"a":{"b":1}} sets b and leaves the other keys of a, while an
    // array is replaced whole.
    if (file) settings.merge_patch(readRecord(*file));
    return AppSettings(std::move(settings));
}

}  // namespace desktop
