#include "engine/storage/DatabaseLog.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/storage/Database.hpp"
#include "engine/storage/DatabaseDescriptors.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/KeptWrites.hpp"
#include "engine/storage/WriterHolds.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// How much a log grows between two copies into its database.
constexpr off_t kCopyAt = off_t{1} << 20;

/// How large a log is when the writer starts it again, while the game waits at a suspend or exit.
constexpr off_t kStartAgainAt = off_t{4} << 20;

/// A frame of the log is a header and a page.
constexpr off_t kFrameHeader = 24;
constexpr off_t kDefaultPage = 4096;

/// How long the writer waits for another connection that holds the database.
constexpr std::chrono::milliseconds kPatience{250};

int runSql(sqlite3* connection, const char* sql) {
    return sqlite3_exec(connection, sql, nullptr, nullptr, nullptr);
}

bool isBusy(int result) {
    return (result & 0xff) == SQLITE_BUSY || (result & 0xff) == SQLITE_LOCKED;
}

}  // namespace

DatabaseLog::DatabaseLog(Disk& disk, const GameCommits& gameCommits, fs::path database)
    : disk_(disk),
      gameCommits_(gameCommits),
      database_(std::move(database)),
      log_(database_.string() + "-wal"),
      connection_(nullptr, sqlite3_close_v2),
      reader_(nullptr, sqlite3_close_v2) {
    connection_ = open("opening the database");
    // The writer's own commit starts a log, which SQLite flushes at this level.
    if (runSql(connection_.get(), "PRAGMA synchronous = NORMAL") != SQLITE_OK) {
        fail("opening the database", connection_.get());
    }
    const std::string mode = journalMode();
    if (mode != "wal") {
        throw FileError(fmt::format("{}: keeps its journal '{}' rather than a write-ahead log",
                                    database_.string(), mode),
                        FileError::Step::write);
    }
}

std::string DatabaseLog::journalMode() const {
    sqlite3_stmt* prepared = nullptr;
    std::string mode;
    if (sqlite3_prepare_v2(connection_.get(), "PRAGMA journal_mode", -1, &prepared, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(prepared) == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(prepared, 0)) {
            mode = reinterpret_cast<const char*>(text);
        }
    }
    sqlite3_finalize(prepared);
    return mode;
}

DatabaseLog::~DatabaseLog() {
    // The last connection to close may copy the log in and remove it.
    const WriterHolds::Holding holding(database_);
    reader_.reset();
    connection_.reset();
    if (descriptor_ >= 0) close(descriptor_);
}

DatabaseLog::Connection DatabaseLog::open(std::string_view step) const {
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(database_.c_str(), &opened, SQLITE_OPEN_READWRITE, KeptWrites::install());
    Connection connection(opened, sqlite3_close_v2);
    if (result != SQLITE_OK) fail(step, opened);
    // Such as a launch's connection that takes up the log which a kill left; the game's own
    // connections wait as long for the writer.
    sqlite3_busy_timeout(opened, static_cast<int>(kPatience.count()));
    // Unless the writer lets go of it in time, the log, whose commits are on the disk, stays
    // beside its database for the next launch.
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // A connection finds the log at its first read, and the first of all recovers it.
    const WriterHolds::Holding holding(database_);
    if (runSql(opened, "PRAGMA schema_version") != SQLITE_OK) fail(step, opened);
    return connection;
}

DatabaseLog::Flushed DatabaseLog::flush() {
    openLog();
    if (std::exchange(distrusted_, false)) {
        logTrusted_ = false;
        databaseTrusted_ = false;
    }
    // No log: the last connection copied it in, with SQLite's own flushes, and removed it.
    if (descriptor_ < 0) return {.done = true};
    if (!databaseFlushed_) flushDatabaseFile();
    if (!logTrusted_ && !rewriteLog()) return {.done = false};
    KeptWrites::flush(disk_, descriptor_, log_, &logTrusted_);
    return {.done = true, .newName = std::exchange(newName_, false)};
}

void DatabaseLog::openLog() {
    struct stat status {};
    if (stat(log_.c_str(), &status) != 0) {
        if (errno != ENOENT)
            throw FileError::refused(log_, FileError::Step::open, "finding the log");
        closeLog();
        return;
    }
    if (descriptor_ >= 0 && status.st_ino == inode_) return;
    closeLog();
    descriptor_ = ::open(log_.c_str(), O_RDWR | O_CLOEXEC);
    if (descriptor_ < 0) {
        if (errno == ENOENT) return;
        throw FileError::refused(log_, FileError::Step::open, "opening the log");
    }
    if (fstat(descriptor_, &status) != 0)
        throw FileError::refused(log_, FileError::Step::open, "opening the log");
    inode_ = status.st_ino;
    // A new log: its database and its name are flushed with its first commits.
    databaseFlushed_ = false;
    newName_ = true;
    copiedAt_ = 0;
    copiedFrames_ = 0;
    copiedWhole_ = false;
}

void DatabaseLog::closeLog() {
    if (descriptor_ >= 0) close(descriptor_);
    descriptor_ = -1;
    logTrusted_ = true;
}

void DatabaseLog::flushDatabaseFile() {
    // An empty database was switched to the log unflushed, and with no file behind it SQLite
    // would take the log for a stale one.
    const int descriptor = DatabaseDescriptors::of(database_);
    if (descriptor < 0)
        throw FileError::refused(database_, FileError::Step::open,
                                 "opening the database to flush it");
    if (!databaseTrusted_) rewrite(descriptor, database_);
    KeptWrites::flush(disk_, descriptor, database_, &databaseTrusted_);
    databaseFlushed_ = true;
}

bool DatabaseLog::rewriteLog() {
    // Nobody writes to the log meanwhile, nor starts it again.
    const WriterHolds::Holding holding(database_);
    const int locked = runSql(connection_.get(), "BEGIN IMMEDIATE");
    if (isBusy(locked)) return false;
    if (locked != SQLITE_OK) fail("taking the log to write it again", connection_.get());
    try {
        rewrite(descriptor_, log_);
    } catch (const FileError&) {
        runSql(connection_.get(), "ROLLBACK");
        throw;
    }
    runSql(connection_.get(), "COMMIT");
    return true;
}

void DatabaseLog::rewrite(int descriptor, const fs::path& file) const {
    // After a failed flush the system has marked the bytes as written, and may have dropped
    // them: written again from what was kept of them, they are flushed by the next flush for
    // real. Of a file that another program wrote, what the system holds is written again.
    if (!KeptWrites::writeAgain(file, descriptor, disk_)) disk_.writeAgain(descriptor, file);
}

void DatabaseLog::copyWhenLarge() {
    // A commit still being written swells the file: the log is measured by what is committed in
    // it, as far as the game's connections tell. Another program's commits show in its size
    // alone, beyond the game's.
    const auto seen = gameCommits_.of(database_);
    if (seen && seen->frames < copiedFrames_) copiedFrames_ = 0;  // It started again.
    const off_t committed = seen ? off_t{seen->frames - copiedFrames_} * frameSize() : 0;
    const off_t grown = logSize() - copiedAt_;
    if (committed < kCopyAt && grown < committed + kCopyAt) return;
    holdReader();
    copy();
}

off_t DatabaseLog::frameSize() {
    if (pageSize_ == 0) {
        sqlite3_stmt* prepared = nullptr;
        if (sqlite3_prepare_v2(connection_.get(), "PRAGMA page_size", -1, &prepared, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(prepared) == SQLITE_ROW) {
            pageSize_ = sqlite3_column_int(prepared, 0);
        }
        sqlite3_finalize(prepared);
    }
    return kFrameHeader + (pageSize_ > 0 ? pageSize_ : kDefaultPage);
}

void DatabaseLog::copy() {
    // SQLite flushes the database only once it has copied the whole log, and a copy whose flush
    // failed starts again from the last that it copied whole: the pages copied in between would
    // be trusted to a flush that may report success without writing them.
    if (!databaseTrusted_) flushDatabaseFile();
    const off_t size = logSize();
    int logged = 0;
    int copied = 0;
    const int done = sqlite3_wal_checkpoint_v2(connection_.get(), nullptr,
                                               SQLITE_CHECKPOINT_PASSIVE, &logged, &copied);
    // Another program's checkpoint is under way.
    if (isBusy(done)) return;
    if (done != SQLITE_OK) {
        databaseTrusted_ = false;
        fail("copying the log into the database", connection_.get());
    }
    copiedAt_ = size;
    copiedFrames_ = std::max(copied, 0);
    copiedWhole_ = copied >= logged;
}

off_t DatabaseLog::logSize() const {
    struct stat status {};
    if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) return 0;
    return status.st_size;
}

void DatabaseLog::holdReader() {
    // Its snapshot takes in all that is in the log now, and its mark on the log stays while the
    // log is copied and after, so that the game's next commit appends rather than rewinds.
    if (!reader_) reader_ = open("holding a reader on the log");
    if (sqlite3_get_autocommit(reader_.get()) == 0) runSql(reader_.get(), "COMMIT");
    if (runSql(reader_.get(), "BEGIN") != SQLITE_OK ||
        runSql(reader_.get(), "SELECT 1 FROM sqlite_schema LIMIT 1") != SQLITE_OK) {
        fail("holding a reader on the log", reader_.get());
    }
}

void DatabaseLog::letGo(bool inTime) {
    reader_.reset();
    if (!inTime) return;
    // The last connection to close copies the log in and removes it, with SQLite's flushes.
    sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    if (descriptor_ < 0) return;
    try {
        // Where the game keeps a connection open, the log stays. A large one is copied in whole
        // and started again while the game waits anyway; another program's reader may keep part
        // of it, which is then left for later.
        if (logSize() >= kStartAgainAt) copy();
        if (copiedWhole_ && logSize() == copiedAt_) startAgain();
    } catch (const FileError&) {
        // The commits are on the disk; the next copy tells what keeps failing.
    }
}

void DatabaseLog::startAgain() {
    // A commit of the writer's own, which changes nothing: the log starts again with it, and
    // SQLite flushes that start here rather than at the game's next commit.
    sqlite3* connection = connection_.get();
    const WriterHolds::Holding holding(database_);
    if (runSql(connection, "BEGIN IMMEDIATE") != SQLITE_OK) return;
    sqlite3_stmt* prepared = nullptr;
    std::optional<int> version;
    if (sqlite3_prepare_v2(connection, "PRAGMA user_version", -1, &prepared, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(prepared) == SQLITE_ROW) {
        version = sqlite3_column_int(prepared, 0);
    }
    sqlite3_finalize(prepared);
    const std::string same = fmt::format("PRAGMA user_version = {}", version.value_or(0));
    if (!version || runSql(connection, same.c_str()) != SQLITE_OK ||
        runSql(connection, "COMMIT") != SQLITE_OK) {
        runSql(connection, "ROLLBACK");
    }
}

void DatabaseLog::fail(std::string_view step, sqlite3* connection) const {
    const int code = connection ? sqlite3_extended_errcode(connection) : SQLITE_NOMEM;
    throw FileError(fmt::format("{}: {}: {}", database_.string(), step,
                                connection ? sqlite3_errmsg(connection) : "out of memory"),
                    FileError::Step::write, std::error_code(code, sqliteCategory()));
}

}  // namespace engine
