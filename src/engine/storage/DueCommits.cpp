/*
 * Commits wait in a map by database and key, guarded by one mutex, until `make` runs them on a
 * connection opened for that call. `make` copies the keys due, and `commitDue` copies a commit
 * itself only once the database's write lock is held, so content replaced during the wait is what
 * gets committed. No statement runs with the mutex held, so callers that keep, replace or read
 * content do not wait for SQLite. Version numbers tell afterwards whether the commit just made is
 * still the one due.
 */
#include "engine/storage/DueCommits.hpp"

#include <memory>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/storage/FileError.hpp"
#include "engine/storage/KeptWrites.hpp"
#include "engine/storage/WriterHolds.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using CommitConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
using PreparedCommit = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

/// How long the writer waits for another connection's lock, on its own thread.
constexpr int kCommitPatienceMs = 250;

// Must be called before anything else runs on the connection, as the next call replaces its error.
// The connection is null when SQLite had no memory to make one, hence the code and text given
// here.
FileError commitFailure(const fs::path& database, std::string_view doing, sqlite3* connection) {
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_NOMEM;
    return FileError(fmt::format("{}: {}: {}", database.string(), doing,
                                 connection ? sqlite3_errmsg(connection) : "out of memory"),
                     FileError::Step::write, std::error_code(code, sqliteCategory()));
}

// Text is bound without a copy, so the value must outlive the statement's run. A value of none of
// the three kinds is bound as NULL.
int bindValue(sqlite3_stmt* statement, int place, const SqlValue& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, place, *number);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, place, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text64(statement, place, text->data(), text->size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, place);
}

/// Gives SQLite's result, SQLITE_DONE when the statement ran through.
int runStatement(sqlite3* connection, const SqlStatement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int prepared = sqlite3_prepare_v2(connection, statement.sql.c_str(),
                                            static_cast<int>(statement.sql.size()), &raw, nullptr);
    // Owned before the result is checked, so each return below finalizes it; finalizing null does
    // nothing.
    const PreparedCommit owned(raw, sqlite3_finalize);
    if (prepared != SQLITE_OK) return prepared;
    int place = 0;
    for (const SqlValue& value : statement.values) {
        // SQLite counts places from 1, so the first value goes to place 1.
        if (const int bound = bindValue(raw, ++place, value); bound != SQLITE_OK) return bound;
    }
    int result = SQLITE_ROW;
    // Rows that the statement gives are passed over; the loop ends at SQLITE_DONE or at an error.
    while (result == SQLITE_ROW) {
        result = sqlite3_step(raw);
    }
    return result;
}

CommitConnection openForCommits(const fs::path& database) {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                        KeptWrites::install());
    // A failed open can still leave a handle, which holds the error's text and has to be closed,
    // so it is owned before the result is looked at.
    CommitConnection connection(opened, sqlite3_close_v2);
    if (result != SQLITE_OK)
        throw commitFailure(database, "opening it to make a commit kept", opened);
    sqlite3_busy_timeout(opened, kCommitPatienceMs);
    // The writer flushes the log itself next, and the log stays beside the database for it.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // With a write-ahead log, NORMAL leaves the log unflushed at each commit, which is why the
    // flush that follows is needed.
    if (runStatement(opened, {"PRAGMA synchronous = NORMAL", {}}) != SQLITE_DONE) {
        throw commitFailure(database, "opening it to make a commit kept", opened);
    }
    return connection;
}

}  // namespace

void DueCommits::keep(const fs::path& database, const std::string& key, DueCommit commit) {
    const std::lock_guard lock(mutex_);
    // Each commit gets a number never given before, even under the same key. If version 4 is being
    // committed when newer content arrives as 5, `commitDue` finds 5 in the map afterwards and
    // leaves it due.
    due_.insert_or_assign({database, key}, Due{std::move(commit), ++versions_});
}

bool DueCommits::replace(const fs::path& database, const std::string& key, DueCommit commit) {
    const std::lock_guard lock(mutex_);
    const auto found = due_.find({database, key});
    if (found == due_.end()) return false;
    // The new version keeps `commitDue` from erasing this content when it has just committed the
    // older one.
    found->second = {std::move(commit), ++versions_};
    return true;
}

void DueCommits::drop(const fs::path& database, const std::string& key) {
    const std::lock_guard lock(mutex_);
    due_.erase({database, key});
    // The last failure is forgotten only when no other key of the database is still due.
    if (dueOf(database).empty()) causes_.erase(database);
}

void DueCommits::dropAll() {
    const std::lock_guard lock(mutex_);
    // The version counter runs on, so a commit taken before this cannot be mistaken for one kept
    // later.
    due_.clear();
    causes_.clear();
}

std::optional<std::string> DueCommits::contentOf(const fs::path& database,
                                                 const std::string& key) const {
    const std::lock_guard lock(mutex_);
    const auto found = due_.find({database, key});
    if (found == due_.end()) return std::nullopt;
    return found->second.commit.content;
}

bool DueCommits::any() const {
    const std::lock_guard lock(mutex_);
    return !due_.empty();
}

std::map<fs::path, std::error_code> DueCommits::failing() const {
    const std::lock_guard lock(mutex_);
    std::map<fs::path, std::error_code> failing;
    for (const auto& [key, due] : due_) {
        const auto cause = causes_.find(key.first);
        // Several keys of one database give one entry, as `emplace` leaves the first in place.
        failing.emplace(key.first, cause == causes_.end() ? std::error_code() : cause->second);
    }
    return failing;
}

// The caller holds `mutex_`. Entries are sorted by database and then by key, so those of one
// database lie together, and the search starts at the lowest key there could be.
std::vector<std::pair<std::string, std::uint64_t>> DueCommits::dueOf(
    const fs::path& database) const {
    std::vector<std::pair<std::string, std::uint64_t>> keys;
    for (auto found = due_.lower_bound({database, {}});
         found != due_.end() && found->first.first == database; ++found) {
        keys.emplace_back(found->first.second, found->second.version);
    }
    return keys;
}

void DueCommits::make(const fs::path& database) {
    std::vector<std::pair<std::string, std::uint64_t>> keys;
    {
        const std::lock_guard lock(mutex_);
        // A copy, as the map may change once the mutex is free. A key added after this waits for
        // the next call.
        keys = dueOf(database);
    }
    if (keys.empty()) return;
    try {
        const CommitConnection connection = openForCommits(database);
        for (const auto& [key, version] : keys) {
            commitDue(connection.get(), database, key);
        }
    } catch (const FileError& error) {
        // Commits made before the failing one are already in and out of the map; the failing one
        // and those after it stay due.
        const std::lock_guard lock(mutex_);
        causes_.insert_or_assign(database, error.cause());
        throw;
    }
    const std::lock_guard lock(mutex_);
    causes_.erase(database);
}

void DueCommits::commitDue(sqlite3* connection, const fs::path& database, const std::string& key) {
    // Another program's lock is waited for here, while the game's connections do not wait for
    // the writer.
    if (runStatement(connection, {"BEGIN IMMEDIATE", {}}) != SQLITE_DONE) {
        throw commitFailure(database, "taking it to make a commit kept", connection);
    }
    const WriterHolds::Holding holding(database);
    std::optional<Due> taken;
    {
        // Looked up only now, under the write lock: while BEGIN waited, the commit may have been
        // replaced, or dropped because the game made its own.
        const std::lock_guard lock(mutex_);
        if (const auto found = due_.find({database, key}); found != due_.end()) {
            taken = found->second;
        }
    }
    std::optional<FileError> failed;
    for (const SqlStatement& statement :
         taken ? taken->commit.statements : std::vector<SqlStatement>{}) {
        if (runStatement(connection, statement) != SQLITE_DONE) {
            failed = commitFailure(database, fmt::format("making the commit kept of '{}'", key),
                                   connection);
            break;
        }
    }
    // COMMIT is tried only when there was a commit to make and each of its statements ran through.
    // A commit dropped meanwhile ends in a rollback of an empty transaction and no error.
    if (!taken || failed || runStatement(connection, {"COMMIT", {}}) != SQLITE_DONE) {
        if (taken && !failed)
            failed = commitFailure(database, "committing what was kept", connection);
        // The failure is put into words before this, as the rollback would replace the
        // connection's error. It also ends the transaction that a refused COMMIT leaves open, so
        // that the write lock is let go.
        runStatement(connection, {"ROLLBACK", {}});
        if (failed) throw *failed;
        return;
    }
    const std::lock_guard lock(mutex_);
    // Newer content that came meanwhile is made in a round of its own.
    if (const auto found = due_.find({database, key});
        found != due_.end() && found->second.version == taken->version) {
        due_.erase(found);
    }
}

}  // namespace engine
