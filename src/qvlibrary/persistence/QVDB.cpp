/*
 * Locates the library's database and replaces it with a prepared file.
 */
#include "qvlibrary/persistence/QVDB.hpp"

#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/util/FileHelpers.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

namespace qv::QVDB {

std::filesystem::path path() {
    return require<Files>().path(fileName, Directory::documents);
}

void copyDefaultDB(Directory srcFolder, std::string_view srcFile) {
    // An open connection would go on using the file that is replaced.
    require<SqlStore>().close(path());
    try {
        // SQLite could apply a log left by the old database to the new file, so the log goes
        // first. If that fails, the error is reported and nothing is copied.
        dropLog(fileName, Directory::documents);
    } catch (const std::runtime_error& error) {
        QVErrorAnalytics::sendErrorMessage(
            fmt::format("QVDB: Failed to replace '{}': {}", fileName, error.what()));
        return;
    }
    copyFile(srcFile, srcFolder, fileName, Directory::documents, true);
}

}  // namespace qv::QVDB
