#include "qvlibrary/persistence/QVTableToFile.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"

namespace qv::QVTableToFile {
namespace {

using QVErrorAnalytics::sendErrorMessage;

constexpr int kAttempts = 3;

std::string fileOf(const std::string& fileName, Directory directory) {
    return directory == Directory::resource ? fileName : getFilenameInDiskFor(fileName);
}

StoredText fetch(const std::string& fileName, Directory directory) {
    try {
        const std::uint64_t largest = require<TableGuard>().largestTable();
        return {QVIO::readContentsOrThrow(fileOf(fileName, directory), directory, largest)};
    } catch (const FileError& error) {
        StoredText stored = unreadable(error);
        stored.reported = true;  // By QVIO, in its words.
        return stored;
    }
}

std::optional<Json> copyDefault(const DefaultTable& source, const std::string& fileName,
                                Directory directory) {
    const auto text = fetch(source.filename, source.directory.value_or(Directory::resource)).text;
    if (!text) return std::nullopt;
    if (require<TableGuard>().mayWrite(fileName, directory)) {
        QVIO::writeContentsToFile(fileOf(fileName, directory), directory, *text);
    }
    auto table = decodeTable(*text);
    if (!table) {
        sendErrorMessage(
            fmt::format("QVTableToFile: Default file '{}' is not a JSON file.", source.filename));
    }
    return table;
}

std::string describeReadBack(const std::string& newFile, const std::optional<std::string>& readBack,
                             const std::string& written) {
    if (!readBack) return fmt::format("QVTableToFile: File '{}' cannot be read back.", newFile);
    if (readBack->size() == written.size()) {
        return fmt::format("QVTableToFile: File '{}' reads back other bytes than the {} written.",
                           newFile, written.size());
    }
    return fmt::format("QVTableToFile: File '{}' reads back {} bytes of the {} written.", newFile,
                       readBack->size(), written.size());
}

/// Writes the new file and reads it back. A table whose write goes on failing is reported once.
/// Gives why it failed, if it did.
std::optional<std::error_code> writeNewFile(const std::string& file, const std::string& newFile,
                                            Directory directory, const std::string& text) {
    if (!QVIO::writeContentsToFile(newFile, directory, text)) {
        const auto error = QVIO::writeFailureOf(newFile, directory);
        return error ? error->cause() : std::error_code();
    }
    const auto readBack = readContentsOfFile(newFile, directory);
    if (readBack == text) return std::nullopt;

    QVIO::reportWriteFailure(file, directory, describeReadBack(newFile, readBack, text));
    try {
        require<Files>().remove(newFile, directory);
    } catch (const FileError&) {
        // The next attempt replaces it.
    }
    // The disk gives back other bytes than it was given.
    return std::make_error_code(std::errc::io_error);
}

/// The rename fails at once where it cannot happen, or later on the writer's thread, which the
/// same words report. Gives why it failed, if it did.
std::optional<std::error_code> replace(const std::string& file, const std::string& newFile,
                                       Directory directory) {
    const std::string failure = fmt::format("QVTableToFile: Failed to rename '{}'", newFile);
    try {
        require<Files>().rename(newFile, file, directory);
        QVIO::noteRenamedInto(file, directory, failure);
        return std::nullopt;
    } catch (const FileError& error) {
        QVIO::reportWriteFailure(file, directory,
                                 fmt::format("{}. {}", failure, QVIO::describeCause(error)));
        return error.cause();
    }
}

/// Replaces the file by a new file of the text, in at most three attempts. Gives why it failed,
/// if it did.
std::optional<std::error_code> writeSafely(const std::string& file, Directory directory,
                                           const std::string& text) {
    const std::string newFile = file + "-new";
    std::error_code cause;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const auto failed = writeNewFile(file, newFile, directory, text);
        if (!failed) return replace(file, newFile, directory);
        cause = *failed;
    }
    return cause;
}

/// The save writer makes a save that failed again on its own clock, until it lands or a newer save
/// of the table replaces it; the game reads the newest text meanwhile. One whose name is no place
/// for a save waits for the next save of the table.
void writeLater(const std::string& file, Directory directory, std::string text,
                std::error_code cause) {
    try {
        require<Files>().writeLater(
            file, directory, std::move(text),
            FileError(fmt::format("{}: saving it", file), FileError::Step::write, cause));
    } catch (const FileError& error) {
        QVIO::reportWriteFailure(file, directory,
                                 fmt::format("QVTableToFile: Failed to keep '{}' to save again. {}",
                                             file, QVIO::describeCause(error)));
        require<UnsavedProgress>().failing(file, error.cause());
    }
}

}  // namespace

std::optional<Json> read(const std::string& fileName, Directory directory,
                         const std::optional<DefaultTable>& defaultTable) {
    auto table = require<TableGuard>().read({"QVTableToFile", fetch}, fileName, directory);
    if (table || !defaultTable) return table;
    return copyDefault(*defaultTable, fileName, directory);
}

bool write(const Json& table, const std::string& fileName, Directory directory) {
    ensure(!table.is_null(), "ERROR : QVTableToFile : write - table to write is nil!");
    auto& guard = require<TableGuard>();
    if (guard.ignores("QVTableToFile", fileName) || !guard.mayWrite(fileName, directory)) {
        return false;
    }

    const std::string file = fileOf(fileName, directory);
    std::string text = toJsonText(table);
    const auto failed = writeSafely(file, directory, text);
    if (!failed) {
        require<UnsavedProgress>().saved(file);
        return true;
    }
    // The resources are never written.
    if (directory != Directory::resource) writeLater(file, directory, std::move(text), *failed);
    return false;
}

std::string getFilenameInDiskFor(const std::string& fileName) {
    std::string file;
    for (const char letter : fileName) {
        file += letter == '/' ? "%2F" : std::string(1, letter);
    }
    return file;
}

bool savesLater(const std::string& fileName, Directory directory) {
    return require<Files>().writesLater(fileOf(fileName, directory), directory);
}

}  // namespace qv::QVTableToFile
