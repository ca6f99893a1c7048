/*
 * Writes all the contents to draft files first, then clears the targets' database logs, and only
 * then renames the drafts into place. One flag carries success through the three stages: once it
 * is false, nothing more is written, checked or renamed, but the drafts are still removed.
 */
#include "qvlibrary/persistence/cloud/ReplaceFiles.hpp"

#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr Directory kDocuments = Directory::documents;

struct Draft {
    std::string written;
    std::string target;
};

void report(const std::string& target, const std::string& why) {
    QVErrorAnalytics::sendErrorMessage(
        fmt::format("QVSaveArchive: Failed to restore '{}': {}", target, why));
}

/// Finds out beforehand what would make the rename fail.
bool makeRoomFor(const std::string& target) {
    // A directory would refuse the rename, and an old write-ahead log would be played into the new
    // database, so both are dealt with while every target still has its old contents.
    try {
        if (std::error_code ignored;
            fs::is_directory(require<Files>().path(target, kDocuments), ignored)) {
            report(target, std::make_error_code(std::errc::is_a_directory).message());
            return false;
        }
        dropLog(target, kDocuments);
        return true;
    } catch (const std::runtime_error& error) {
        report(target, error.what());
        return false;
    }
}

}  // namespace

void replaceFiles(const std::map<std::string, std::string>& contentsByName) {
    const auto& files = require<Files>();
    std::vector<Draft> drafts;
    bool sound = true;
    for (const auto& [name, contents] : contentsByName) {
        // An invalid name is skipped without clearing the flag, so the other files are still
        // restored.
        if (!sound || !Files::isValidName(name)) continue;
        // Beside its place, so that the rename stays within one file system.
        drafts.push_back({name + ".restoring", name});
        sound = QVIO::writeContentsToFile(drafts.back().written, kDocuments, contents);
    }
    for (const Draft& draft : drafts) {
        sound = sound && makeRoomFor(draft.target);
    }

    for (const Draft& draft : drafts) {
        try {
            if (sound) files.rename(draft.written, draft.target, kDocuments);
        } catch (const FileError& error) {
            report(draft.target, QVIO::reasonOf(error));
            // Stops the remaining renames; targets renamed earlier keep their new contents.
            sound = false;
        }
        try {
            files.remove(draft.written, kDocuments);
        } catch (const FileError&) {
            // A draft left behind is replaced by the next restore.
        }
    }
}

}  // namespace qv
