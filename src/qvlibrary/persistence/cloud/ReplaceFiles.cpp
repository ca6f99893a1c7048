#include "qvlibrary/persistence/cloud/ReplaceFiles.hpp"

#include <filesystem>
#include <vector>

#include <fmt/format.h>

#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/QVIO.hpp"

namespace qv {
namespace {

namespace fs = std::filesystem;

struct Draft {
    fs::path written;
    fs::path target;
};

bool report(const fs::path& target, std::error_code error) {
    if (error) {
        QVErrorAnalytics::sendErrorMessage(fmt::format("QVSaveArchive: Failed to restore '{}': {}",
                                                       target.string(), error.message()));
    }
    return !error;
}

/// Finds out beforehand what would make the rename fail.
bool makeRoomFor(const fs::path& target) {
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (std::error_code ignored; fs::is_directory(target, ignored)) {
        error = std::make_error_code(std::errc::is_a_directory);
    }
    return report(target, error);
}

}  // namespace

void replaceFiles(const std::map<std::string, std::string>& contentsByName) {
    const auto& files = require<Files>();
    std::vector<Draft> drafts;
    bool sound = true;
    for (const auto& [name, contents] : contentsByName) {
        if (!sound || !Files::isValidName(name)) continue;
        const std::string draftName = fmt::format("restoring-{}", drafts.size() + 1);
        drafts.push_back(
            {files.path(draftName, Directory::temporary), files.path(name, Directory::documents)});
        sound = QVIO::writeContentsToFile(draftName, Directory::temporary, contents);
    }
    for (const Draft& draft : drafts) {
        sound = sound && makeRoomFor(draft.target);
    }

    for (const Draft& draft : drafts) {
        std::error_code error;
        if (sound) {
            fs::rename(draft.written, draft.target, error);
            sound = report(draft.target, error);
        }
        fs::remove(draft.written, error);
    }
}

}  // namespace qv
