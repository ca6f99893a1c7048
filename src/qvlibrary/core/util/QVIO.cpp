/*
 * Reads and writes whole files through the files module and decides which failures reach the error
 * front. The module `FailingFiles` is the state shared by these functions: a success clears a
 * file's entry there, and a failure is reported only if the entry was clear. Failures come by two
 * roads: at once, as a thrown `FileError`, or later from the storage's writer, collected by
 * `reportLateFailures`. Code that writes or renames files by other means keeps the same state true
 * through the `note` functions.
 */
#include "qvlibrary/core/util/QVIO.hpp"

#include <map>

#include <fmt/format.h>

#include "engine/base/FailingOnce.hpp"
#include "engine/storage/DirectoryNames.hpp"
#include "engine/storage/FileBytes.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"

namespace qv::QVIO {
namespace {

namespace fs = std::filesystem;

using Step = FileError::Step;

/// The files whose failure was reported and that have not been read or written since, and the
/// words for a failure of the rename that put a file in place, by where it is saved.
struct FailingFiles {
    FailingOnce reads;
    FailingOnce writes;
    std::map<fs::path, std::string> renamedInto;
    std::map<std::string, FileError> lastWrite;
};

// The directory is part of the key, so files of the same name in two directories are tracked
// apart.
std::string keyOf(std::string_view name, Directory directory) {
    return fmt::format("{}/{}", nameOf(directory), name);
}

void report(const std::string& what, const FileError& error) {
    QVErrorAnalytics::sendErrorMessage(fmt::format("QVIO: {}. {}", what, describeCause(error)));
}

std::string describeWrite(Step step, std::string_view name) {
    if (step == Step::open) return fmt::format("Failed to open '{}' as 'w'", name);
    if (step == Step::close) return fmt::format("Failed to close file '{}' after write", name);
    return fmt::format("Failed to write to file '{}'", name);
}

/// The writer brings files, folders and databases to the disk, there or where a link leads.
std::string describeLateWrite(const fs::path& path, const fs::path& dataFolder) {
    // With the data folder "/data", "/data/saves/a" is named "saves/a", while "/other/a" becomes
    // "../other/a" and is therefore named by its full path. The result is empty when no relative
    // path can be formed.
    const fs::path inside = path.lexically_relative(dataFolder);
    if (inside == ".") return "Failed to write the data folder to the disk";
    const bool outside = inside.empty() || *inside.begin() == "..";
    return fmt::format("Failed to write '{}' to the disk", (outside ? path : inside).string());
}

/// Where the name's saves go, which the writer's failures name.
std::optional<fs::path> placeOf(std::string_view name, Directory directory) {
    try {
        return require<Files>().placeOf(name, directory);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<std::string> readContentsOfFile(std::string_view name, Directory directory) {
    try {
        // Any report has been sent by the throwing variant, so the error is only turned into
        // nothing here.
        return readContentsOrThrow(name, directory, fileBytes::kLargestFile);
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::optional<std::string> readContentsOrThrow(std::string_view name, Directory directory,
                                               std::uint64_t limit) {
    FailingOnce& failing = require<FailingFiles>().reads;
    try {
        auto contents = require<Files>().read(name, directory, limit);
        // Reached for a missing file too, which gives no contents without throwing; its next
        // failed read is then reported again.
        failing.worked(keyOf(name, directory));
        return contents;
    } catch (const FileError& error) {
        // A failure to open is thrown without a report. The step is tested first so that such a
        // failure does not use up the file's one report.
        if (error.step() != Step::open && failing.failed(keyOf(name, directory))) {
            report(fmt::format("Failed to read '{}'", name), error);
        }
        throw;
    }
}

bool writeContentsToFile(std::string_view name, Directory directory, std::string_view contents) {
    try {
        require<Files>().write(name, directory, contents);
        noteWritten(name, directory);
        return true;
    } catch (const FileError& error) {
        auto& failing = require<FailingFiles>();
        // Stored on each failure, also when the report below is held back, so `writeFailureOf`
        // gives the latest cause.
        failing.lastWrite.insert_or_assign(keyOf(name, directory), error);
        if (failing.writes.failed(keyOf(name, directory))) {
            report(describeWrite(error.step(), name), error);
        }
        return false;
    }
}

std::string reasonOf(const FileError& error) {
    if (const std::error_code cause = error.cause()) return cause.message();
    // The storage begins its text with the file's path, which the report names already.
    std::string_view said = error.what();
    if (const auto* files = findModule<Files>()) {
        const std::string folder = files->dataFolder().string();
        // The search starts behind the folder so that a ": " within the folder's own name is not
        // taken for the end of the path. "/data/a: locked" is cut to "locked".
        const auto end = said.find(": ", folder.size());
        if (said.starts_with(folder) && end != std::string_view::npos) said.remove_prefix(end + 2);
    }
    return said.empty() ? "Unk" : std::string(said);
}

std::string describeCause(const FileError& error) {
    const std::error_code cause = error.cause();
    return fmt::format("Code {}, Reason: {}", cause ? cause.value() : -1, reasonOf(error));
}

void reportWriteFailure(std::string_view name, Directory directory, const std::string& report) {
    // Uses the same entry as `writeContentsToFile`, so one lasting failure is not reported by
    // both.
    if (require<FailingFiles>().writes.failed(keyOf(name, directory))) {
        QVErrorAnalytics::sendErrorMessage(report);
    }
}

std::optional<FileError> writeFailureOf(std::string_view name, Directory directory) {
    const auto& lastWrite = require<FailingFiles>().lastWrite;
    const auto found = lastWrite.find(keyOf(name, directory));
    if (found == lastWrite.end()) return std::nullopt;
    return found->second;
}

void noteWritten(std::string_view name, Directory directory) {
    auto& failing = require<FailingFiles>();
    failing.writes.worked(keyOf(name, directory));
    failing.lastWrite.erase(keyOf(name, directory));
    // After a plain write the words of an earlier rename no longer fit a late failure of this
    // file.
    if (const auto place = placeOf(name, directory)) failing.renamedInto.erase(*place);
}

void noteRenamedInto(std::string_view name, Directory directory, std::string failure) {
    // Must come first: it erases the rename words for this place and would otherwise remove the
    // ones stored below.
    noteWritten(name, directory);
    if (const auto place = placeOf(name, directory)) {
        require<FailingFiles>().renamedInto.insert_or_assign(*place, std::move(failure));
    }
}

void reportLateFailures() {
    const auto* files = findModule<Files>();
    if (!files) return;
    const auto& renamedInto = require<FailingFiles>().renamedInto;
    // The writer tells of a file that goes on failing once.
    for (const auto& [file, error] : files->writer().takeFailures()) {
        const auto renamed = renamedInto.find(file);
        // The stored words apply to the rename step alone; a late failure at another step of the
        // same file gets the general wording.
        if (error.step() == Step::rename && renamed != renamedInto.end()) {
            QVErrorAnalytics::sendErrorMessage(
                fmt::format("{}. {}", renamed->second, describeCause(error)));
            continue;
        }
        report(describeLateWrite(file, files->dataFolder()), error);
    }
}

}  // namespace qv::QVIO
