#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/storage/Database.hpp"

namespace engine {

/// One statement of a commit, with the values of its "?" places.
struct SqlStatement {
    std::string sql;
    SqlValues values;
};

/// A commit that the game could not make, and what it stores.
struct DueCommit {
    /// Made in one transaction.
    std::vector<SqlStatement> statements;
    /// What the commit stores under its key, which the game reads in place of the database's.
    std::string content;
};

/// The commits that failed on the game's thread in a way that may pass: another program's lock,
/// a full or failing disk. The save writer makes them again on its own thread, a second after
/// each failure, also while the game rests, until each is in or a newer commit of its key is.
///
/// A commit is made under the database's write lock, and takes the newest content due of its key
/// only once it holds the lock. The game puts its newer content here before it commits that
/// itself, so that whichever of the two commits comes last brings the newest content.
class DueCommits {
public:
    // The game's thread.

    /// Keeps the commit in place of any older one of the key.
    void keep(const std::filesystem::path& database, const std::string& key, DueCommit commit);

    /// The game is about to commit newer content of the key itself: a commit due of it is
    /// replaced by this one. Gives whether one was due.
    bool replace(const std::filesystem::path& database, const std::string& key, DueCommit commit);

    /// The game's own commit of the key is in.
    void drop(const std::filesystem::path& database, const std::string& key);

    /// Forgets every commit due, as once the saved files are replaced from elsewhere.
    void dropAll();

    std::optional<std::string> contentOf(const std::filesystem::path& database,
                                         const std::string& key) const;

    /// Whether any commit is due. Only the game's thread makes one due, so what it reads here
    /// holds for it until it keeps one.
    bool any() const;

    /// Why each database with a commit due failed last; no cause before the writer tried it.
    std::map<std::filesystem::path, std::error_code> failing() const;

    // The save writer's thread.

    /// Makes the database's commits due, each in a transaction of its own, on a connection of the
    /// writer's. Throws a `FileError` that names the database at the first that fails.
    void make(const std::filesystem::path& database);

private:
    using Key = std::pair<std::filesystem::path, std::string>;

    struct Due {
        DueCommit commit;
        std::uint64_t version = 0;
    };

    /// Makes the newest commit due of the key, once it holds the database's write lock.
    void commitDue(sqlite3* connection, const std::filesystem::path& database,
                   const std::string& key);

    /// The due commits of the database, by key and version.
    std::vector<std::pair<std::string, std::uint64_t>> dueOf(
        const std::filesystem::path& database) const;

    mutable std::mutex mutex_;
    std::map<Key, Due> due_;
    std::map<std::filesystem::path, std::error_code> causes_;
    std::uint64_t versions_ = 0;
};

}  // namespace engine
