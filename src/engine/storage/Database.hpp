#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/base/Lifetime.hpp"
#include "engine/time/Duration.hpp"

struct sqlite3;

namespace engine {

/// What a column holds; the first kind is NULL.
using SqlValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SqlValues = std::vector<SqlValue>;

/// One row of an answer, by column name.
using SqlRow = std::map<std::string, SqlValue, std::less<>>;

class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        busy,     ///< Someone else holds the file; it may work later.
        damaged,  ///< The file is not a sound database, as this connection reads it.
        /// The system refused a read or a write, or let the file only be read, or the disk is
        /// full; it may pass.
        io,
        other,
    };

    DatabaseError(int code, const std::string& text) : std::runtime_error(text), code_(code) {}

    /// SQLite's primary result code.
    int code() const { return code_; }
    Kind kind() const;

private:
    int code_;
};

/// A connection to an SQLite file. Values reach a statement only through its "?" places, and
/// whatever fails throws a `DatabaseError` that names the file.
///
/// Inside the runtime's files, a commit goes to the write-ahead log and returns once the system
/// has it, and the save writer flushes the log and copies it into the database soon after.
class Database {
public:
    /// Whom the connection waits for while another holds the file.
    enum class Patience {
        anyone,
        /// The save writer alone, whose holds are short; another program's lock fails at once.
        theWriterAlone,
    };

    /// Makes the file when it is missing, and waits `busyTimeout` for a lock on it.
    explicit Database(const std::filesystem::path& file, Millis busyTimeout = 250ms,
                      Patience patience = Patience::anyone);
    ~Database();
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    /// Runs one statement and gives its rows.
    std::vector<SqlRow> query(std::string_view sql, const SqlValues& values = {});

    /// Runs one statement and gives the number of rows that it inserted, changed or deleted.
    int execute(std::string_view sql, const SqlValues& values = {});

    /// Keeps all that `work` does, or nothing of it if it throws. Transactions may be nested.
    void transaction(const Action& work);

    /// Ends the connection at once, as the destructor would, and gives SQLite's result code.
    int close();

    std::int64_t lastInsertId() const;

    /// The length in bytes of the text or blob in a column of the row with that rowid, found
    /// without reading the value itself.
    std::int64_t sizeOf(std::string_view table, std::string_view column, std::int64_t row) const;

    /// The whole database as it stands, the log's commits included, as its file would hold it.
    std::string image();

    /// Leaves the write-ahead log: its commits are copied into the file, which is flushed, and the
    /// log is removed. For a file that is about to be replaced.
    void leaveLog();

private:
    struct Log;
    struct Waiting;

    [[noreturn]] void fail() const;
    void connect(const std::filesystem::path& file);
    /// Whether the connection now commits to the log.
    bool useLog(const std::filesystem::path& file, bool fresh);
    void keepLogSafe();

    std::string fileName_;
    std::unique_ptr<Waiting> waiting_;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
    std::unique_ptr<Log> log_;
};

/// SQLite's result codes, extended ones too, as causes of errors, each with SQLite's own text.
const std::error_category& sqliteCategory();

/// The name of a table or a column, quoted so that it can stand in a statement.
std::string sqlName(std::string_view name);

}  // namespace engine
