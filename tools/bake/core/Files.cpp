/*
 * Reads and writes whole files in binary and lists folders, turning stream failures into a
 * `SourceError` that names the file.
 */
#include "bake/core/Files.hpp"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

namespace bake {

namespace fs = std::filesystem;

SourceError::SourceError(const Path& file, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", file.string(), problem)) {}

std::string readFile(const Path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SourceError(file, "cannot be read");
    std::string bytes(fs::file_size(file), '\0');
    // Fails if fewer bytes arrive than the size promised; an empty file passes.
    if (!in.read(bytes.data(), std::ssize(bytes))) throw SourceError(file, "cannot be read");
    return bytes;
}

void writeFile(const Path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // Flushing here brings out write errors that the destructor would swallow.
    if (!out.write(bytes.data(), std::ssize(bytes)).flush()) {
        throw SourceError(file, "cannot be written");
    }
}

std::vector<Path> filesUnder(const Path& folder) {
    std::vector<Path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // Tests just the file's own name, so files inside hidden folders are still listed.
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    // Directory order is unspecified, and fingerprints built from this list need a fixed one.
    std::ranges::sort(files);
    return files;
}

}  // namespace bake
