#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/storage/DueCommits.hpp"
#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

namespace qv {

/// The tables whose commit failed in a way that may pass: a lock that another program holds, a
/// full or failing disk, damage that the disk does not show. The newest text of each is kept, read
/// in place of what the file holds, and committed again by the save writer on its own thread a
/// second later, also while the game rests, and at a suspend and an exit, until it is in or a
/// newer commit of the table is. The game's thread never waits for it.
class KeptCommits {
public:
    /// The database file of a directory, and the statements that store a text under a name.
    struct Store {
        const char* dbFilename;
        DueCommit (*commitOf)(const std::string& fileName, const std::string& text);
    };

    /// Keeps the table's text, to be committed again.
    void keep(const Store& store, const std::string& fileName, Directory directory,
              const std::string& text);

    /// The game commits newer text of the table itself: what is kept of it becomes that text, so
    /// that an older one is never committed after it.
    void replace(const Store& store, const std::string& fileName, Directory directory,
                 const std::string& text);

    /// The table's text is in the file, or is to be forgotten.
    void drop(const Store& store, const std::string& fileName, Directory directory);

    /// Once saved files are replaced from elsewhere, nothing kept is committed over them.
    void forgetAll();

    /// Nothing when nothing of the table is kept.
    std::optional<std::string> find(const Store& store, const std::string& fileName,
                                    Directory directory) const;

private:
    static std::filesystem::path databaseOf(const Store& store, Directory directory);
};

}  // namespace qv
