#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

using Path = std::filesystem::path;

/// A fault in something to be baked. Its message starts with the file's name.
class SourceError : public std::runtime_error {
public:
    SourceError(const Path& file, std::string_view problem);
};

/// Runs `work`, and blames `file` for any failure that does not name a file yet.
template <class Work>
auto blaming(const Path& file, Work work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(file, error.what());
    }
}

std::string readFile(const Path& file);

/// Makes the file's folder if it is missing.
void writeFile(const Path& file, std::string_view bytes);

/// The files at any depth under `folder`, sorted, without hidden ones. None if it is missing.
std::vector<Path> filesUnder(const Path& folder);

}  // namespace bake
