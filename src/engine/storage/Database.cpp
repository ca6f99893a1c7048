#include "engine/storage/Database.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Runtime.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/KeptWrites.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "engine/storage/WriterHolds.hpp"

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

class SqliteCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "sqlite"; }
    std::string message(int code) const override { return sqlite3_errstr(code); }
};

}  // namespace

/// Where the commits in the log are taken to be checkpointed.
struct Database::Log {
    SaveWriter& writer;
    std::filesystem::path file;
    /// The connection's next commit is the log's first, which no older frames are behind.
    bool startsLog = false;
    bool committed = false;
};

/// How long a connection waits for a lock, and for whom.
struct Database::Waiting {
    std::filesystem::path file;
    Millis atMost;
    Patience patience;

    /// SQLite asks again after each millisecond that the lock is held.
    static int again(void* data, int asked) {
        const auto& waiting = *static_cast<const Waiting*>(data);
        if (asked >= waiting.atMost.count()) return 0;
        if (waiting.patience == Patience::theWriterAlone && !WriterHolds::holds(waiting.file)) {
            return 0;
        }
        std::this_thread::sleep_for(1ms);
        return 1;
    }
};

DatabaseError::Kind DatabaseError::kind() const {
    switch (code_) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return Kind::busy;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return Kind::damaged;
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_PROTOCOL: return Kind::io;
        default: return Kind::other;
    }
}

Database::Database(const std::filesystem::path& file, Millis busyTimeout, Patience patience)
    : fileName_(file.filename().string()),
      waiting_(std::make_unique<Waiting>(
          Waiting{std::filesystem::absolute(file), busyTimeout, patience})),
      connection_(nullptr, sqlite3_close_v2) {
    std::error_code noFile;
    const bool fresh = std::filesystem::file_size(file, noFile) == 0 || noFile;
    connect(file);
    // A connection that could not switch may be left unflushed: a new one has SQLite's own level.
    if (findModule<Files>() && !useLog(file, fresh)) connect(file);
}

void Database::connect(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, KeptWrites::install());
    connection_.reset(opened);
    if (result != SQLITE_OK) fail();
    sqlite3_busy_handler(opened, &Waiting::again, waiting_.get());

    // Otherwise the quoted name of a column that does not exist would be read as a text.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
}

Database::~Database() {
    close();
}

int Database::close() {
    if (log_ && !log_->committed && connection_) {
        // Closing last on a log with no frame, it removes the log and its index with nothing to
        // copy or flush, so that none is left beside a closed database.
        std::error_code noLog;
        if (std::filesystem::file_size(log_->file.string() + "-wal", noLog) == 0 && !noLog) {
            sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        }
    }
    const int result = connection_ ? sqlite3_close_v2(connection_.release()) : SQLITE_OK;
    // The writer copies the log in; its own connection, closed when it finishes, removes it. A
    // connection that wrote nothing leaves it nothing to do.
    if (const auto log = std::move(log_); log && log->committed) log->writer.checkpoint(log->file);
    return result;
}

Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

bool Database::useLog(const std::filesystem::path& file, bool fresh) {
    // A commit goes to the log unflushed, at the "normal" level, and the save writer flushes the
    // log. SQLite itself flushes only the start of a log over an older one, lest an unflushed
    // start bring the older frames back; a log with no frame yet has none, so its first commit
    // is made unflushed too. An empty file is switched to the log unflushed, as there is nothing
    // in it to lose, and the writer flushes it before its log; one with tables in it is switched
    // with SQLite's own flushes, once. A file that cannot be switched stays in its journal,
    // whose commits SQLite flushes itself: a locked or damaged one says so at its first
    // statement, and the writer tells of any other.
    std::string mode;
    try {
        if (fresh) execute("PRAGMA synchronous = OFF");
        const auto rows = query("PRAGMA journal_mode = WAL");
        if (!rows.empty()) {
            if (const auto* text = std::get_if<std::string>(&rows.front().begin()->second)) {
                mode = *text;
            }
        }
    } catch (const DatabaseError&) {
        return false;
    }
    SaveWriter& writer = require<Files>().writer();
    const std::filesystem::path path = std::filesystem::absolute(file);
    if (mode != "wal") {
        writer.checkpoint(path);
        return false;
    }
    std::error_code noLog;
    const bool startsLog = std::filesystem::file_size(path.string() + "-wal", noLog) == 0 || noLog;
    execute(startsLog ? "PRAGMA synchronous = OFF" : "PRAGMA synchronous = NORMAL");
    sqlite3* connection = connection_.get();
    // The writer copies the log in, and the log stays beside its database when it closes.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    log_ = std::make_unique<Log>(Log{writer, path, startsLog});
    sqlite3_wal_hook(
        connection,
        [](void* data, sqlite3* committed, const char*, int frames) {
            auto& log = *static_cast<Log*>(data);
            log.committed = true;
            log.writer.gameCommits().committed(log.file, frames);
            if (std::exchange(log.startsLog, false)) {
                sqlite3_exec(committed, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
            }
            log.writer.checkpoint(log.file);
            return SQLITE_OK;
        },
        log_.get());
    return true;
}

void Database::keepLogSafe() {
    // Frames came into the log since the connection opened, which a later start of the log
    // would write over: that start is flushed first, at the "normal" level.
    std::error_code noLog;
    const auto size = std::filesystem::file_size(log_->file.string() + "-wal", noLog);
    if (noLog || size == 0) return;
    log_->startsLog = false;
    execute("PRAGMA synchronous = NORMAL");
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
    // The writer lets go of its connection, within a suspend's wait.
    const auto pending = log_->writer.finish(SaveWriter::kAtSuspend);
    if (std::ranges::find(pending, log_->file) != pending.end()) {
        throw DatabaseError(SQLITE_BUSY,
                            fmt::format("{}: the save writer still holds its log", fileName_));
    }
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
    // Inside a transaction the frames may be its own, spilled from SQLite's cache; the
    // transaction looked before it began.
    if (log_ && log_->startsLog && prepared && !sqlite3_stmt_readonly(prepared) &&
        sqlite3_get_autocommit(connection_.get()) != 0) {
        keepLogSafe();
    }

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
    if (!nested && log_ && log_->startsLog) keepLogSafe();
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

std::int64_t Database::sizeOf(std::string_view table, std::string_view column,
                              std::int64_t row) const {
    sqlite3_blob* opened = nullptr;
    const int result = sqlite3_blob_open(connection_.get(), "main", std::string(table).c_str(),
                                         std::string(column).c_str(), row, 0, &opened);
    const std::unique_ptr<sqlite3_blob, int (*)(sqlite3_blob*)> blob(opened, sqlite3_blob_close);
    if (result != SQLITE_OK) fail();
    return sqlite3_blob_bytes(blob.get());
}

void Database::fail() const {
    throw DatabaseError(sqlite3_errcode(connection_.get()),
                        fmt::format("{}: {}", fileName_, sqlite3_errmsg(connection_.get())));
}

const std::error_category& sqliteCategory() {
    // Never destroyed: a save writer left running at exit still tells its failures by it.
    static const auto& category = *new SqliteCategory;
    return category;
}

std::string sqlName(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name) {
        quoted.append(letter == '"' ? 2 : 1, letter);
    }
    return quoted + '"';
}

}  // namespace engine
