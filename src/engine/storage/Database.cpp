#include "engine/storage/Database.hpp"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace engine {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

struct Binder {
    sqlite3_stmt* statement;
    int place;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, place); }
    int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, place, value); }
    int operator()(double value) const { return sqlite3_bind_double(statement, place, value); }
    int operator()(const std::string& text) const {
        return sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC,
                                   SQLITE_UTF8);
    }
};

SqlValue columnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_NULL: return {};
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(statement, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        default: break;
    }
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    return bytes ? std::string(bytes, size) : std::string();
}

SqlRow currentRow(sqlite3_stmt* statement) {
    SqlRow row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.insert_or_assign(sqlite3_column_name(statement, column),
                             columnValue(statement, column));
    }
    return row;
}

}  // namespace

/// Where the commits in the log are taken to be checkpointed.
struct Database::Log {
    SaveWriter& writer;
    std::filesystem::path file;
};

DatabaseError::Kind DatabaseError::kind() const {
    switch (code_) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Kind::busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Kind::damaged;
        default: return Kind::other;
    }
}

Database::Database(const std::filesystem::path& file, Millis busyTimeout)
    : fileName_(file.filename().string()), connection_(nullptr, sqlite3_close_v2) {
    std::error_code noFile;
    const bool fresh = std::filesystem::file_size(file, noFile) == 0 || noFile;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection_.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_timeout(opened, static_cast<int>(busyTimeout.count()));

    // Otherwise the quoted name of a column that does not exist would be read as a text.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    if (findModule<Files>()) useLog(file, fresh);
}

Database::~Database() {
    connection_.reset();
    // The writer copies the log in; its own connection, closed when it finishes, removes it.
    if (log_) log_->writer.checkpoint(log_->file);
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

void Database::useLog(const std::filesystem::path& file, bool fresh) {
    // This connection never flushes: the save writer flushes the log before it copies it into the
    // database, and flushes the database after. Even the start of a new log, which SQLite flushes
    // on its own at the "normal" level, would hold up the step that commits. An empty file is
    // switched to the log unflushed too, as there is nothing in it to lose; one with tables in it
    // is switched with SQLite's own flushes, once.
    // A file that cannot be changed, or is no database, stays as it is, and says so at its first
    // statement.
    try {
        if (fresh) execute("PRAGMA synchronous = OFF");
        const auto mode = query("PRAGMA journal_mode = WAL");
        if (mode.empty() || mode.front().begin()->second != SqlValue(std::string("wal"))) return;
        execute("PRAGMA synchronous = OFF");
    } catch (const DatabaseError&) {
        return;
    }
    sqlite3* connection = connection_.get();
    // The writer checkpoints, and the last connection to close leaves the log to it too.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    log_ = std::make_unique<Log>(Log{require<Files>().writer(), std::filesystem::absolute(file)});
    sqlite3_wal_hook(
        connection,
        [](void* log, sqlite3*, const char*, int) {
            const auto& [writer, path] = *static_cast<Log*>(log);
            writer.checkpoint(path);
            return SQLITE_OK;
        },
        log_.get());
}

std::string Database::image() {
    sqlite3_int64 size = 0;
    const std::unique_ptr<unsigned char, void (*)(void*)> bytes(
        sqlite3_serialize(connection_.get(), "main", &size, 0), sqlite3_free);
    if (!bytes) fail();
    return {reinterpret_cast<const char*>(bytes.get()), static_cast<std::size_t>(size)};
}

void Database::leaveLog() {
    if (!log_) return;
    sqlite3_wal_hook(connection_.get(), nullptr, nullptr);
    log_->writer.finish();
    log_.reset();
    execute("PRAGMA journal_mode = DELETE");
}

std::vector<SqlRow> Database::query(std::string_view sql, const SqlValues& values) {
    sqlite3_stmt* prepared = nullptr;
    const char* tail = nullptr;
    const int size = static_cast<int>(sql.size());
    if (sqlite3_prepare_v2(connection_.get(), sql.data(), size, &prepared, &tail) != SQLITE_OK) {
        fail();
    }
    const Statement statement(prepared, sqlite3_finalize);

    const std::string_view rest(tail, sql.data() + size);
    if (!prepared || rest.find_first_not_of("; \t\r\n") != std::string_view::npos ||
        sqlite3_bind_parameter_count(prepared) != std::ssize(values)) {
        throw DatabaseError(SQLITE_MISUSE, fmt::format("{}: not one statement with {} values: {}",
                                                       fileName_, values.size(), sql));
    }
    int place = 0;
    for (const SqlValue& value : values) {
        if (std::visit(Binder{prepared, ++place}, value) != SQLITE_OK) fail();
    }

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared)) == SQLITE_ROW) {
        rows.push_back(currentRow(prepared));
    }
    if (result != SQLITE_DONE) fail();
    return rows;
}

int Database::execute(std::string_view sql, const SqlValues& values) {
    const int before = sqlite3_total_changes(connection_.get());
    query(sql, values);
    return sqlite3_total_changes(connection_.get()) - before;
}

void Database::transaction(const Action& work) {
    const bool nested = sqlite3_get_autocommit(connection_.get()) == 0;
    execute(nested ? "SAVEPOINT nested" : "BEGIN IMMEDIATE");
    try {
        work();
        execute(nested ? "RELEASE nested" : "COMMIT");
    } catch (...) {
        // After some errors SQLite has rolled back by itself, so the result is of no interest.
        sqlite3_exec(connection_.get(), nested ? "ROLLBACK TO nested; RELEASE nested" : "ROLLBACK",
                     nullptr, nullptr, nullptr);
        throw;
    }
}

std::int64_t Database::lastInsertId() const {
    return sqlite3_last_insert_rowid(connection_.get());
}

void Database::fail() const {
    throw DatabaseError(sqlite3_errcode(connection_.get()),
                        fmt::format("{}: {}", fileName_, sqlite3_errmsg(connection_.get())));
}

std::string sqlName(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name) {
        quoted.append(letter == '"' ? 2 : 1, letter);
    }
    return quoted + '"';
}

}  // namespace engine
