#include "qvlibrary/persistence/QVDB.hpp"

#include "qvlibrary/core/util/FileHelpers.hpp"
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

namespace qv::QVDB {

std::filesystem::path path() {
    return require<Files>().path(fileName, Directory::documents);
}

void copyDefaultDB(Directory srcFolder, std::string_view srcFile) {
    // An open connection would go on using the file that is replaced.
    require<SqlStore>().close(path());
    copyFile(srcFile, srcFolder, fileName, Directory::documents, true);
}

}  // namespace qv::QVDB
