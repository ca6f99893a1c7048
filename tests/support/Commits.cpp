/*
 * Finds the database's path in the documents folder and asks commitsTo() for its count.
 */
#include "support/Commits.hpp"

#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"
#include "support/SqliteFiles.hpp"

namespace support {

int commitsOf(std::string_view database) {
    using namespace engine;
    return commitsTo(require<Files>().path(database, Directory::documents));
}

}  // namespace support
