/*
 * Builds an error's text from the file, the step and the reason. A failure inside another step
 * passes on its system cause, or its whole text when it has none, which leaves the cause empty.
 */
#include "engine/storage/FileError.hpp"

#include <fmt/format.h>

namespace engine {

FileError FileError::refused(const std::filesystem::path& file, Step step, std::string_view doing,
                             std::error_code cause) {
    return FileError(fmt::format("{}: {}: {}", file.string(), doing, cause.message()), step, cause);
}

FileError FileError::refused(const std::filesystem::path& file, Step step, std::string_view doing,
                             const FileError& inside) {
    if (inside.cause()) return refused(file, step, doing, inside.cause());
    return FileError(fmt::format("{}: {}: {}", file.string(), doing, inside.what()), step);
}

}  // namespace engine
