/*
 * Opens and copies files through the files module; a copy holds the whole source in memory before
 * the target is written, and a `FileError` on the way becomes a result.
 */
#include "qvlibrary/core/util/FileHelpers.hpp"

#include "engine/base/Console.hpp"

namespace qv {

bool doesFileExist(std::string_view name, Directory directory) {
    return require<Files>().opens(name, directory);
}

CopyResult copyFile(std::string_view sourceName, Directory sourceDirectory,
                    std::string_view targetName, Directory targetDirectory, bool overwrite) {
    if (!doesFileExist(sourceName, sourceDirectory)) return CopyResult::sourceMissing;
    if (!overwrite && doesFileExist(targetName, targetDirectory)) return CopyResult::targetExists;

    const auto& files = require<Files>();
    std::optional<std::string> contents;
    try {
        contents = files.read(sourceName, sourceDirectory);
        if (!contents) return CopyResult::sourceMissing;
        files.write(targetName, targetDirectory, *contents);
        return CopyResult::copied;
    } catch (const FileError& error) {
        // Contents that are still unset mean the read threw; otherwise the write did, and its step
        // picks the text. An empty source has set contents, so it is copied.
        const bool opening = error.step() == FileError::Step::open;
        printText(!contents ? "read error!"
                  : opening ? "writeFileName open error!"
                            : "write error!");
        return CopyResult::failed;
    }
}

}  // namespace qv
