#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/time/Timers.hpp"
#include "qvlibrary/persistence/tables/TableToDiskBackend.hpp"

namespace qv {

/// The tables whose commit failed in a way that may pass: a lock that another program holds, a
/// read or write error, damage that the disk does not show. The newest text of each is kept, read
/// in place of what the file holds, and committed again a second later and at a suspend and an
/// exit, until it is in or a newer commit of the table is. The game's thread never waits for it.
class KeptCommits {
public:
    /// Commits a table's text; tells whether it is in, or is no longer to be kept.
    using Commit = std::function<bool(const std::string& fileName, Directory directory,
                                      const std::string& text)>;

    KeptCommits();

    void keep(const std::string& fileName, Directory directory, std::string text, Commit commit);

    /// The table's text is in the file, or is to be forgotten.
    void drop(const std::string& fileName, Directory directory);

    /// Null when nothing of the table is kept.
    const std::string* find(const std::string& fileName, Directory directory) const;

    /// Commits each kept table again; what still fails stays.
    void tryAgain();

private:
    using Key = std::pair<Directory, std::string>;

    struct Kept {
        std::string text;
        Commit commit;
    };

    std::map<Key, Kept> kept_;
    Timer timer_;
    Connection onSuspend_;
    Connection onExit_;
};

}  // namespace qv
