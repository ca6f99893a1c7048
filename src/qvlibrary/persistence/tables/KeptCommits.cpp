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

// While nothing is kept, as after every commit that went in, there is nothing to replace, drop
// or find, and neither the database's place nor the commit is made.

void KeptCommits::replace(const Store& store, const std::string& fileName, Directory directory,
                          const std::string& text) {
    auto& due = require<Files>().writer().dueCommits();
    if (!due.any()) return;
    due.replace(databaseOf(store, directory), fileName, store.commitOf(fileName, text));
}

void KeptCommits::drop(const Store& store, const std::string& fileName, Directory directory) {
    auto& due = require<Files>().writer().dueCommits();
    if (due.any()) due.drop(databaseOf(store, directory), fileName);
}

void KeptCommits::forgetAll() {
    require<Files>().writer().dueCommits().dropAll();
}

std::optional<std::string> KeptCommits::find(const Store& store, const std::string& fileName,
                                             Directory directory) const {
    const auto& due = require<Files>().writer().dueCommits();
    if (!due.any()) return std::nullopt;
    return due.contentOf(databaseOf(store, directory), fileName);
}

}  // namespace qv
