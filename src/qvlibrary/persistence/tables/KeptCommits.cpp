#include "qvlibrary/persistence/tables/KeptCommits.hpp"

#include "engine/storage/SaveWriter.hpp"

namespace qv {

std::filesystem::path KeptCommits::databaseOf(const Store& store, Directory directory) {
    // As the writer names the databases that it brings to the disk.
    return std::filesystem::absolute(require<Files>().placeOf(store.dbFilename, directory));
}

void KeptCommits::keep(const Store& store, const std::string& fileName, Directory directory,
                       const std::string& text) {
    auto& writer = require<Files>().writer();
    const auto database = databaseOf(store, directory);
    writer.dueCommits().keep(database, fileName, store.commitOf(fileName, text));
    writer.commitLater(database);
}

void KeptCommits::replace(const Store& store, const std::string& fileName, Directory directory,
                          const std::string& text) {
    require<Files>().writer().dueCommits().replace(databaseOf(store, directory), fileName,
                                                   store.commitOf(fileName, text));
}

void KeptCommits::drop(const Store& store, const std::string& fileName, Directory directory) {
    require<Files>().writer().dueCommits().drop(databaseOf(store, directory), fileName);
}

void KeptCommits::forgetAll() {
    require<Files>().writer().dueCommits().dropAll();
}

std::optional<std::string> KeptCommits::find(const Store& store, const std::string& fileName,
                                             Directory directory) const {
    return require<Files>().writer().dueCommits().contentOf(databaseOf(store, directory), fileName);
}

}  // namespace qv
