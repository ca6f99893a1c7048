#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/DamageCheck.hpp"
#include "engine/storage/Database.hpp"
#include "engine/storage/DatabaseLogs.hpp"
#include "engine/storage/Disk.hpp"
#include "engine/storage/Files.hpp"
#include "engine/storage/GameCommits.hpp"
#include "engine/storage/KeptWrites.hpp"
#include "engine/storage/OnTestDisk.hpp"
#include "engine/storage/SaveWriter.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using enum Directory;
using testing::HasSubstr;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// A connection of another program's, which leaves the log as it finds it when it closes.
Connection openAsAnotherProgram(const fs::path& database) {
    sqlite3* opened = nullptr;
    sqlite3_open(database.c_str(), &opened);
    sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return {opened, sqlite3_close};
}

/// Whether another program could take the database alone now, as its last connection does at
/// its close to copy the log in and remove it: SQLite's exclusive lock on the database's file.
bool anotherProgramCouldTakeAlone(const fs::path& database) {
    const pid_t child = fork();
    if (child == 0) {
        const int descriptor = ::open(database.c_str(), O_RDWR);
        struct flock alone {};
        alone.l_type = F_WRLCK;
        alone.l_whence = SEEK_SET;
        alone.l_start = 0x40000002;  // SQLite's range of shared locks.
        alone.l_len = 510;
        _exit(descriptor >= 0 && fcntl(descriptor, F_SETLK, &alone) == 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void expectToRun(const Connection& connection, const char* sql) {
    EXPECT_EQ(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
}

/// A commit of another program's, noted as the game's connections note theirs, so that the
/// runtime's writer stays out.
void commitAsTheGame(const fs::path& database, GameCommits& commits) {
    const Connection game = openAsAnotherProgram(database);
    expectToRun(game, "PRAGMA journal_mode = WAL");
    expectToRun(game, "CREATE TABLE IF NOT EXISTS saves (value); INSERT INTO saves VALUES (1)");
    commits.committed(database, 2);
}

/// SQLite's flushes of the connections opened while it exists, counted by the thread that asked
/// for them, and its rebuilds of a log's index, each of which reads the whole log; and the next
/// flush of a database's own file fails when it is told to.
class SqliteFlushes {
public:
    SqliteFlushes() {
        // Over the game's own, which goes over whatever is the default when it opens a file.
        KeptWrites::install();
        below_ = sqlite3_vfs_find(nullptr);
        vfs_ = *below_;
        vfs_.zName = "counted-files";
        vfs_.pNext = nullptr;
        vfs_.xOpen = open;
        owner_ = std::this_thread::get_id();
        ownersFlushes_ = 0;
        databaseWrites_ = 0;
        rebuilds_ = 0;
        failNext_ = false;
        {
            const std::lock_guard lock(mutex_);
            databases_.clear();
        }
        sqlite3_vfs_register(&vfs_, 1);
    }

    ~SqliteFlushes() {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(below_, 1);
    }
    SqliteFlushes(const SqliteFlushes&) = delete;
    SqliteFlushes& operator=(const SqliteFlushes&) = delete;

    /// Those asked for by the thread that made this.
    static int ofThisThread() { return ownersFlushes_; }

    /// What was written into databases' own files since the last call, in bytes.
    static int takeDatabaseWrites() { return databaseWrites_.exchange(0); }

    static void failNextDatabaseFlush() { failNext_ = true; }

    /// The indexes of logs rebuilt since the last call.
    static int takeIndexRebuilds() { return rebuilds_.exchange(0); }

private:
    static int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags,
                    int* outFlags) {
        const int result = below_->xOpen(below_, name, file, flags, outFlags);
        if (result != SQLITE_OK || !file->pMethods) return result;
        const std::lock_guard lock(mutex_);
        // A log takes no locks of its own, and has methods of its own.
        if (flags & SQLITE_OPEN_WAL) {
            if (!logOriginal_) {
                logOriginal_ = file->pMethods;
                logMethods_ = *logOriginal_;
                logMethods_.xRead = readLog;
            }
            if (file->pMethods == logOriginal_) file->pMethods = &logMethods_;
            return result;
        }
        if (!original_) {
            original_ = file->pMethods;
            methods_ = *original_;
            methods_.xSync = sync;
            methods_.xWrite = write;
        }
        if (file->pMethods != original_) return result;
        if (flags & SQLITE_OPEN_MAIN_DB) databases_.insert(file);
        file->pMethods = &methods_;
        return result;
    }

    static bool isDatabase(sqlite3_file* file) {
        const std::lock_guard lock(mutex_);
        return databases_.contains(file);
    }

    static int sync(sqlite3_file* file, int flags) {
        if (std::this_thread::get_id() == owner_) ++ownersFlushes_;
        if (isDatabase(file) && failNext_.exchange(false)) return SQLITE_IOERR_FSYNC;
        return original_->xSync(file, flags);
    }

    static int write(sqlite3_file* file, const void* bytes, int size, sqlite3_int64 offset) {
        if (isDatabase(file)) databaseWrites_ += size;
        return original_->xWrite(file, bytes, size, offset);
    }

    /// A rebuild begins with the log's header, which nothing else reads alone.
    static int readLog(sqlite3_file* file, void* bytes, int size, sqlite3_int64 offset) {
        constexpr int kLogHeader = 32;
        if (offset == 0 && size == kLogHeader) ++rebuilds_;
        return logOriginal_->xRead(file, bytes, size, offset);
    }

    static inline sqlite3_vfs* below_ = nullptr;
    static inline sqlite3_vfs vfs_{};
    static inline std::mutex mutex_;
    static inline const sqlite3_io_methods* original_ = nullptr;
    static inline sqlite3_io_methods methods_{};
    static inline std::set<sqlite3_file*> databases_;
    static inline const sqlite3_io_methods* logOriginal_ = nullptr;
    static inline sqlite3_io_methods logMethods_{};
    static inline std::thread::id owner_;
    static inline std::atomic<int> ownersFlushes_ = 0;
    static inline std::atomic<int> databaseWrites_ = 0;
    static inline std::atomic<bool> failNext_ = false;
    static inline std::atomic<int> rebuilds_ = 0;
};

/// Notes the files flushed, by name, and those written again as "again <name>". The first flush of
/// a file it is told of fails, or each until it is allowed again, and, as on Linux, a later one
/// reports success even if the file's bytes were not written since; it notes that as a lie. While
/// it is held, a flush waits, as on a slow disk.
class FailingDisk : public Disk {
public:
    void flush(int descriptor, const fs::path& file) override {
        struct stat status {};
        fstat(descriptor, &status);
        std::unique_lock lock(mutex_);
        ++flushing_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return !held_; });
        --flushing_;
        const std::string name = file.filename().string();
        if (failing_.erase(name) || refused_.contains(name)) {
            if (dropping_) dropPagesOf(descriptor, status);
            failedAt_[name] = status.st_mtim.tv_nsec + status.st_mtim.tv_sec * 1'000'000'000LL;
            throw FileError(name + ": Input/output error", FileError::Step::write,
                            std::make_error_code(std::errc::io_error));
        }
        if (const auto failed = failedAt_.find(name); failed != failedAt_.end()) {
            const auto now = status.st_mtim.tv_nsec + status.st_mtim.tv_sec * 1'000'000'000LL;
            if (now == failed->second) lies_.push_back(name);
            failedAt_.erase(failed);
        }
        flushed_.push_back(name);
    }

    void writeAgain(int descriptor, const fs::path& file) override {
        Disk::writeAgain(descriptor, file);
        const std::lock_guard lock(mutex_);
        flushed_.push_back("again " + file.filename().string());
    }

    void writeAt(int descriptor, const fs::path& file, off_t offset,
                 std::string_view bytes) override {
        Disk::writeAt(descriptor, file, offset, bytes);
        const std::lock_guard lock(mutex_);
        const std::string again = "again " + file.filename().string();
        if (flushed_.empty() || flushed_.back() != again) flushed_.push_back(again);
    }

    void flushFolder(const fs::path& folder) override {
        const std::lock_guard lock(mutex_);
        flushed_.push_back("folder " + folder.filename().string());
    }

    void failOnce(const std::string& name) {
        const std::lock_guard lock(mutex_);
        failing_.insert(name);
    }

    /// After a failed flush the system drops the file's pages, as under memory pressure: a new
    /// file, which the disk holds nothing of, then reads as zeros.
    void dropPagesOfFailedFlushes() {
        const std::lock_guard lock(mutex_);
        dropping_ = true;
    }

    void failUntilAllowed(const std::string& name) {
        const std::lock_guard lock(mutex_);
        refused_.insert(name);
    }

    void allow(const std::string& name) {
        const std::lock_guard lock(mutex_);
        refused_.erase(name);
    }

    void holdFlushes() {
        const std::lock_guard lock(mutex_);
        held_ = true;
    }

    void waitUntilAFlushWaits() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return flushing_ > 0; });
    }

    void letFlushesGo() {
        const std::lock_guard lock(mutex_);
        held_ = false;
        changed_.notify_all();
    }

    std::vector<std::string> takeFlushed() {
        const std::lock_guard lock(mutex_);
        return std::exchange(flushed_, {});
    }

    std::vector<std::string> lies() {
        const std::lock_guard lock(mutex_);
        return lies_;
    }

private:
    /// Keeping the file's time of modification, as the system does.
    static void dropPagesOf(int descriptor, const struct stat& status) {
        const std::string zeros(static_cast<std::size_t>(status.st_size), '\0');
        ASSERT_EQ(pwrite(descriptor, zeros.data(), zeros.size(), 0), status.st_size);
        const timespec times[2] = {status.st_atim, status.st_mtim};
        futimens(descriptor, times);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool dropping_ = false;
    int flushing_ = 0;
    std::set<std::string> failing_;
    std::set<std::string> refused_;
    std::map<std::string, long long> failedAt_;
    std::vector<std::string> flushed_;
    std::vector<std::string> lies_;
};

class DatabaseLogsTest : public OnTestDisk<FailingDisk> {
protected:
    void SetUp() override {
        OnTestDisk::SetUp();
        testDisk->takeFlushed();
    }
    static fs::path pathOf(const std::string& name) {
        return require<Files>().path(name, documents);
    }

    /// One access of the game's, which opens its database and closes it again.
    static void save(const std::string& name, int rows, std::size_t size = 10) {
        Database database(pathOf(name));
        database.execute("CREATE TABLE IF NOT EXISTS saves (value)");
        database.transaction([&] {
            for (int row = 0; row < rows; ++row) {
                database.execute("INSERT INTO saves VALUES (?)", {std::string(size, 'x')});
            }
        });
    }

    /// The rows that a copy of the database holds, with its log or without it, as another
    /// program reads them.
    std::int64_t rowsInCopy(const std::string& name, bool withLog) {
        const fs::path copy = dataFolder.path() / fmt::format("copy{}", ++copies_);
        fs::create_directories(copy);
        fs::copy_file(pathOf(name), copy / name);
        if (withLog && fs::exists(pathOf(name + "-wal"))) {
            fs::copy_file(pathOf(name + "-wal"), copy / (name + "-wal"));
        }
        const Connection other = openAsAnotherProgram(copy / name);
        std::int64_t rows = -1;
        sqlite3_exec(
            other.get(), "SELECT count(*) FROM saves",
            [](void* count, int, char** values, char**) {
                *static_cast<std::int64_t*>(count) = std::stoll(values[0]);
                return 0;
            },
            &rows, nullptr);
        return rows;
    }

    int copies_ = 0;

    /// The system drops the pages of the file from `from` on, which it could not write: they then
    /// read as the disk holds them, zeros, and the file keeps its time of modification.
    static void dropPages(const fs::path& file, off_t from = 0) {
        struct stat before {};
        stat(file.c_str(), &before);
        std::fstream dropping(file, std::ios::in | std::ios::out | std::ios::binary);
        dropping.seekp(from);
        dropping.write(std::string(static_cast<std::size_t>(before.st_size - from), '\0').data(),
                       before.st_size - from);
        dropping.close();
        const timespec times[2] = {before.st_atim, before.st_mtim};
        utimensat(AT_FDCWD, file.c_str(), times, 0);
    }

    static SqlValue setting(Database& database, const std::string& name) {
        return database.query("PRAGMA " + name).at(0).at(name);
    }

    SqliteFlushes sqlite_;
};

/// Ten rows of it make a log that is copied in, and the eleventh crosses the next megabyte.
constexpr std::size_t kLarge = 100'000;

TEST_F(DatabaseLogsTest, ACommitIsOnTheDiskOnceItsLogIsFlushedAndTheGameNeverFlushes) {
    save("saves.db", 1);
    writer().finish();
    // A new database and its log, and their names.
    EXPECT_THAT(testDisk->takeFlushed(),
                testing::IsSupersetOf({"saves.db", "saves.db-wal", "folder documents"}));
    EXPECT_EQ(rowsInCopy("saves.db", true), 1);

    // Kept open, as the game keeps some, the log stays through a suspend.
    Database open(pathOf("saves.db"));
    for (int access = 0; access < 12; ++access) {
        save("saves.db", 1, kLarge);
    }
    writer().finish();
    EXPECT_THAT(testDisk->takeFlushed(), testing::Contains("saves.db-wal"));
    // The log was copied in once its commits had grown large, ten of these rows.
    EXPECT_GE(rowsInCopy("saves.db", false), 10);
    EXPECT_EQ(rowsInCopy("saves.db", true), 13);

    // Opened on a log with no frame, its first commit would start the log, unflushed; others have
    // written to the log since, so its commit is made at the "normal" level.
    open.transaction([&] {
        open.execute("INSERT INTO saves VALUES (1)");
        EXPECT_EQ(setting(open, "synchronous"), SqlValue(std::int64_t{1}));
    });
    save("saves.db", 2);
    writer().finish();
    EXPECT_EQ(rowsInCopy("saves.db", true), 16);
    EXPECT_EQ(SqliteFlushes::ofThisThread(), 0);
    EXPECT_EQ(setting(open, "synchronous"), SqlValue(std::int64_t{1}));
}

TEST_F(DatabaseLogsTest, AConnectionThatWroteNothingGivesTheWriterNothingToDo) {
    save("read.db", 1);
    writer().finish();
    testDisk->takeFlushed();
    Database(pathOf("read.db")).query("SELECT * FROM saves");
    writer().finish();
    EXPECT_THAT(testDisk->takeFlushed(), testing::IsEmpty());
}

TEST_F(DatabaseLogsTest, AFirstCommitLargerThanSqlitesCacheIsMadeAndLeavesTheConnectionFlushed) {
    // Its pages spill into the new log before it commits.
    Database large(pathOf("large.db"));
    large.execute("PRAGMA cache_size = 8");
    large.transaction([&] {
        large.execute("CREATE TABLE saves (value)");
        for (int row = 0; row < 4; ++row) {
            large.execute("INSERT INTO saves VALUES (?)", {std::string(kLarge, 'x')});
        }
    });
    EXPECT_EQ(setting(large, "synchronous"), SqlValue(std::int64_t{1}));
    writer().finish();
    EXPECT_EQ(rowsInCopy("large.db", true), 4);
}

TEST_F(DatabaseLogsTest, AClosedDatabaseLeavesNoLogBehindOnceItIsCopied) {
    const auto& files = require<Files>();
    {
        Database database(files.path("closed.db", documents));
        database.execute("CREATE TABLE saves (value)");
        EXPECT_TRUE(files.exists("closed.db-wal", documents));
    }
    writer().finish();
    EXPECT_FALSE(files.exists("closed.db-wal", documents));
    EXPECT_FALSE(files.exists("closed.db-shm", documents));
    EXPECT_EQ(Database(files.path("closed.db", documents)).query("SELECT * FROM saves").size(), 0);
}

TEST_F(DatabaseLogsTest,
       TheWritersFlushesAndADamageCheckLeaveTheGamesConnectionHoldingItsDatabase) {
    Database open(pathOf("held.db"));
    open.execute("CREATE TABLE saves (value)");
    ASSERT_FALSE(anotherProgramCouldTakeAlone(pathOf("held.db")));
    // A new log, whose database is flushed with it, and a suspend.
    writer().finish();
    EXPECT_THAT(testDisk->takeFlushed(), testing::Contains("held.db"));
    EXPECT_FALSE(anotherProgramCouldTakeAlone(pathOf("held.db")));
    open.execute("INSERT INTO saves VALUES (1)");
    writer().finish();
    EXPECT_FALSE(anotherProgramCouldTakeAlone(pathOf("held.db")));
    // A fresh look at its bytes, as after a read that looked like damage.
    EXPECT_EQ(soundnessOf(pathOf("held.db")), Soundness::sound);
    EXPECT_FALSE(anotherProgramCouldTakeAlone(pathOf("held.db")));
    EXPECT_EQ(rowsInCopy("held.db", true), 1);
}

TEST_F(DatabaseLogsTest, TheGamesConnectionsDoNotRebuildTheLogsIndexWhileTheWriterHasNone) {
    // The writer waits for the disk, before it has a connection of its own to the database.
    testDisk->holdFlushes();
    require<Files>().write("other.json", documents, "{}");
    testDisk->waitUntilAFlushWaits();
    for (int access = 0; access < 10; ++access) {
        save("shared.db", 1);
    }
    // Each but the first would have found itself the only one, and read the whole log again.
    EXPECT_EQ(SqliteFlushes::takeIndexRebuilds(), 0);
    testDisk->letFlushesGo();
    writer().finish();
    EXPECT_EQ(rowsInCopy("shared.db", false), 10);
    EXPECT_FALSE(require<Files>().exists("shared.db-wal", documents));
    EXPECT_FALSE(require<Files>().exists("shared.db-shm", documents));
}

TEST_F(DatabaseLogsTest, AReaderOfAnotherProgramHoldsUpNeitherTheCommitsNorASuspend) {
    save("read.db", 1);
    writer().finish();
    const Connection other = openAsAnotherProgram(pathOf("read.db"));
    expectToRun(other, "BEGIN; SELECT * FROM saves");

    for (int access = 0; access < 12; ++access) {
        save("read.db", 1, kLarge);
    }
    testDisk->takeFlushed();
    save("read.db", 1);
    const auto start = std::chrono::steady_clock::now();
    writer().finish();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    EXPECT_THAT(testDisk->takeFlushed(), testing::Contains("read.db-wal"));
    EXPECT_EQ(rowsInCopy("read.db", true), 14);
    EXPECT_EQ(rowsInCopy("read.db", false), 1);
}

TEST_F(DatabaseLogsTest, BytesWhoseFlushFailedAreWrittenAgainBeforeTheyAreTrusted) {
    for (const auto& [database, failing] :
         {std::pair{"one.db", "one.db"}, std::pair{"two.db", "two.db-wal"}}) {
        SCOPED_TRACE(failing);
        testDisk->takeFlushed();
        testDisk->failOnce(failing);
        save(database, 1);
        writer().finish();
        const auto failures = writer().takeFailures();
        ASSERT_EQ(failures.size(), 1);
        EXPECT_EQ(failures.front().file, pathOf(database));
        EXPECT_THAT(failures.front().error.what(),
                    HasSubstr(std::string(failing) + ": Input/output error"));

        writer().finish();
        EXPECT_THAT(testDisk->takeFlushed(),
                    testing::IsSupersetOf({std::string(failing), std::string("folder documents")}));
        EXPECT_THAT(testDisk->lies(), testing::IsEmpty());
        EXPECT_THAT(writer().takeFailures(), testing::IsEmpty());
    }
}

TEST_F(DatabaseLogsTest, BytesWhoseFlushFailedAreReadAndWrittenAgainFromMemoryOnceDropped) {
    save("dropped.db", 1);
    writer().finish();
    // Kept open, as the game keeps some, the log stays through a suspend.
    const Database open(pathOf("dropped.db"));
    testDisk->failUntilAllowed("dropped.db-wal");
    save("dropped.db", 2);
    writer().finish();
    EXPECT_EQ(writer().takeFailures().size(), 1);

    dropPages(pathOf("dropped.db-wal"));

    EXPECT_EQ(Database(pathOf("dropped.db")).query("SELECT * FROM saves").size(), 3);
    testDisk->allow("dropped.db-wal");
    writer().finish();
    EXPECT_THAT(writer().takeFailures(), testing::IsEmpty());
    EXPECT_EQ(rowsInCopy("dropped.db", true), 3);
}

TEST_F(DatabaseLogsTest, BytesDroppedAfterTheWritersFailedFlushAreWrittenAgainBeforeSqlitesOwn) {
    save("dropped.db", 1);
    writer().finish();
    testDisk->dropPagesOfFailedFlushes();
    testDisk->failOnce("dropped.db-wal");
    save("dropped.db", 2);
    // At the suspend the writer's flush of the new log fails, and the system drops its pages;
    // the last connection then closes, and SQLite flushes the log before it copies it in.
    writer().finish();
    EXPECT_EQ(writer().takeFailures().size(), 1);
    // Copied in, the rows are in the database itself. A job of the writer's that follows may
    // open it again, and with it an empty log.
    writer().finish();
    EXPECT_EQ(rowsInCopy("dropped.db", false), 3);
}

TEST_F(DatabaseLogsTest, WhatALogGotSinceItsLastFlushIsKeptHoweverMuchItGotBefore) {
    save("long.db", 1);
    writer().finish();
    const Database open(pathOf("long.db"));
    // Another program's reader keeps the log from starting again, so that it only grows.
    const Connection other = openAsAnotherProgram(pathOf("long.db"));
    expectToRun(other, "BEGIN; SELECT * FROM saves");
    // Some 15 MB, each flushed, and then 3 MB more, which cross 16 MiB in all.
    for (int access = 0; access < 15; ++access) {
        save("long.db", 10, kLarge);
        writer().finish();
    }
    ASSERT_THAT(writer().takeFailures(), testing::IsEmpty());
    const fs::path log = pathOf("long.db-wal");
    const auto flushedSize = static_cast<off_t>(fs::file_size(log));
    testDisk->failUntilAllowed("long.db-wal");
    save("long.db", 30, kLarge);
    writer().finish();
    EXPECT_EQ(writer().takeFailures().size(), 1);

    dropPages(log, flushedSize);

    EXPECT_EQ(Database(pathOf("long.db")).query("SELECT * FROM saves").size(), 181);
    testDisk->allow("long.db-wal");
    writer().finish();
    EXPECT_THAT(writer().takeFailures(), testing::IsEmpty());
    EXPECT_EQ(rowsInCopy("long.db", true), 181);
}

TEST_F(DatabaseLogsTest, ADatabaseWaitsForAnotherWhoseLogCouldNotBeFlushed) {
    save("table.db", 1);
    save("record.db", 1);
    writer().finish();
    // Kept open, as the game keeps some, the table's log stays through a suspend.
    Database open(pathOf("table.db"));
    open.query("SELECT * FROM saves");
    testDisk->takeFlushed();
    testDisk->failUntilAllowed("table.db-wal");
    save("table.db", 1);
    save("record.db", 1);
    // Tried again at the suspend, the table's log fails again; SQLite would flush the record's
    // commit as its last connection closes and copies it in, so its log stays.
    writer().finish();
    EXPECT_EQ(writer().takeFailures().size(), 1);
    EXPECT_TRUE(require<Files>().exists("record.db-wal", documents));
    EXPECT_THAT(testDisk->takeFlushed(), testing::Not(testing::Contains("record.db-wal")));

    // The record's log reaches the disk only after the table's, once the table's bytes were
    // written again and flushed, also by the writer's new connection after the suspend.
    testDisk->allow("table.db-wal");
    writer().finish();
    const auto flushed = testDisk->takeFlushed();
    const auto again = std::ranges::find(flushed, "again table.db-wal");
    const auto table = std::ranges::find(flushed, "table.db-wal");
    const auto record = std::ranges::find(flushed, "record.db-wal");
    EXPECT_NE(record, flushed.end());
    EXPECT_TRUE(again < table && table < record) << testing::PrintToString(flushed);
    EXPECT_THAT(testDisk->lies(), testing::IsEmpty());
    EXPECT_FALSE(require<Files>().exists("record.db-wal", documents));
}

TEST_F(DatabaseLogsTest, ATableDoesNotWaitForTheRecordOfWhereItIsWhoseLogCouldNotBeFlushed) {
    writer().gameCommits().markRecordsOthers(pathOf("record.db"));
    save("table.db", 1);
    save("record.db", 1);
    writer().finish();
    // Kept open, as the game keeps some, the record's log stays through a suspend.
    Database open(pathOf("record.db"));
    open.query("SELECT * FROM saves");
    testDisk->failUntilAllowed("record.db-wal");
    save("table.db", 1);
    save("record.db", 1);
    writer().finish();
    EXPECT_EQ(writer().takeFailures().size(), 1);

    // The record names only what the table holds already, so that the table goes ahead.
    testDisk->takeFlushed();
    save("table.db", 1);
    writer().finish();
    EXPECT_THAT(testDisk->takeFlushed(), testing::Contains("table.db-wal"));
    testDisk->allow("record.db-wal");
    writer().finish();
    EXPECT_THAT(writer().takeFailures(), testing::IsEmpty());
    EXPECT_EQ(rowsInCopy("table.db", true), 3);
    EXPECT_EQ(rowsInCopy("record.db", true), 2);
}

TEST_F(DatabaseLogsTest, ARecordOfWhatOthersHoldReachesTheDiskOnlyAfterTheCommitsThatItNames) {
    // The game's connections are other programs' here, so that the runtime's writer stays out;
    // the commits are noted as the game's connections note them.
    const fs::path table = pathOf("table.db");
    const fs::path record = pathOf("record.db");
    GameCommits game;
    game.markRecordsOthers(record);
    DatabaseLogs logs(*testDisk, game);
    // A table's commit, then the record that names it, with only the record's job in the round.
    for (int round = 0; round < 2; ++round) {
        commitAsTheGame(table, game);
        commitAsTheGame(record, game);
        testDisk->takeFlushed();
        logs.bringToDisk(record);
        const auto flushed = testDisk->takeFlushed();
        const auto tableLog = std::ranges::find(flushed, "table.db-wal");
        EXPECT_TRUE(tableLog < std::ranges::find(flushed, "record.db-wal"))
            << testing::PrintToString(flushed);
    }
    // A round with nothing new in the table flushes the record alone, and so does one whose
    // table was committed to only after the record, which names none of that: the table's own
    // job brings it, and the files saved before it are not kept back behind it.
    for (const bool tableAfter : {false, true}) {
        commitAsTheGame(record, game);
        if (tableAfter) commitAsTheGame(table, game);
        testDisk->takeFlushed();
        logs.bringToDisk(record);
        EXPECT_THAT(testDisk->takeFlushed(), testing::Not(testing::Contains("table.db-wal")))
            << tableAfter;
    }
}

TEST_F(DatabaseLogsTest, ARecordWaitsForNoDatabaseThatAnEarlierWriterHadToBring) {
    const fs::path earlier = pathOf("earlier.db");
    const fs::path table = pathOf("table.db");
    const fs::path record = pathOf("record.db");
    // An earlier game of the same process committed to it, and its writer is gone. This writer
    // gets no job of it, so a failed flush of it would never be tried again.
    GameCommits earlierGame;
    commitAsTheGame(earlier, earlierGame);
    testDisk->failUntilAllowed("earlier.db-wal");
    GameCommits game;
    game.markRecordsOthers(record);
    DatabaseLogs logs(*testDisk, game);
    commitAsTheGame(table, game);
    commitAsTheGame(record, game);
    EXPECT_FALSE(logs.bringToDisk(record).blocked);
    const auto flushed = testDisk->takeFlushed();
    EXPECT_THAT(flushed, testing::Contains("table.db-wal"));
    EXPECT_THAT(flushed, testing::Contains("record.db-wal"));
    EXPECT_FALSE(logs.failing(earlier));
    testDisk->allow("earlier.db-wal");
}

TEST_F(DatabaseLogsTest, ACopyWhoseDatabaseFlushFailedIsWrittenAgainAndToldWithSqlitesReason) {
    save("copied.db", 1);
    writer().finish();
    // The game's connection is another program's here, so that the runtime's writer stays out.
    const Connection game = openAsAnotherProgram(pathOf("copied.db"));
    sqlite3_wal_autocheckpoint(game.get(), 0);
    for (int row = 0; row < 12; ++row) {
        expectToRun(game, "INSERT INTO saves VALUES (randomblob(100000))");
    }

    GameCommits commits;
    DatabaseLogs logs(*testDisk, commits);
    SqliteFlushes::failNextDatabaseFlush();
    try {
        logs.bringToDisk(pathOf("copied.db"));
        ADD_FAILURE() << "the failed flush went unnoticed";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr("copied.db: copying the log into the database"));
        EXPECT_EQ(error.cause().category(), sqliteCategory());
        EXPECT_EQ(error.cause().value(), SQLITE_IOERR_FSYNC);
        EXPECT_EQ(error.cause().message(), "disk I/O error");
    }
    // The copy's pages, and the same again from memory at once: SQLite's truncation of the
    // database to its size, at the end of the copy, keeps what is kept.
    EXPECT_GT(SqliteFlushes::takeDatabaseWrites(), 2 * 12 * kLarge);
    // What the failed flush may have lost is written again, then copied again.
    testDisk->takeFlushed();
    logs.bringToDisk(pathOf("copied.db"));
    EXPECT_GT(SqliteFlushes::takeDatabaseWrites(), 12 * kLarge);
    EXPECT_THAT(testDisk->takeFlushed(), testing::Contains("copied.db"));
    EXPECT_EQ(rowsInCopy("copied.db", false), 13);
}

TEST_F(DatabaseLogsTest, PastTheDeadlineTheLogIsLeftForTheNextLaunch) {
    save("late.db", 2);
    writer().finish();
    const auto& files = require<Files>();
    const fs::path late = pathOf("late.db");
    for (const bool inTime : {false, true}) {
        GameCommits commits;
        DatabaseLogs logs(*testDisk, commits);
        Connection game = openAsAnotherProgram(late);
        expectToRun(game, "INSERT INTO saves VALUES (3)");
        logs.bringToDisk(late);
        writer().finish();  // The runtime's writer lets go of it too.
        game.reset();
        logs.release(inTime ? DatabaseLogs::Clock::time_point::max()
                            : DatabaseLogs::Clock::now() - 1s);
        EXPECT_EQ(files.exists("late.db-wal", documents), !inTime) << inTime;
    }
    EXPECT_EQ(Database(late).query("SELECT value FROM saves").size(), 4);
}

TEST_F(DatabaseLogsTest, AFileThatCannotTakeALogSaysSoAtItsFirstStatement) {
    const Connection other = openAsAnotherProgram(pathOf("locked.db"));
    expectToRun(other, "CREATE TABLE saves (value); BEGIN EXCLUSIVE");

    Database locked(pathOf("locked.db"), 1ms);
    try {
        locked.query("SELECT * FROM saves");
        ADD_FAILURE() << "the lock went unnoticed";
    } catch (const DatabaseError& error) {
        EXPECT_EQ(error.kind(), DatabaseError::Kind::busy);
    }
    expectToRun(other, "COMMIT");
    EXPECT_GE(std::get<std::int64_t>(setting(locked, "synchronous")), 1);
    EXPECT_EQ(setting(locked, "journal_mode"), SqlValue(std::string("delete")));
}

TEST_F(DatabaseLogsTest, AFileSavedBeforeACommitHasItsNameOnTheDiskBeforeTheCommit) {
    // Both come in one round, behind a flush that the disk holds.
    testDisk->holdFlushes();
    require<Files>().write("busy", documents, "bytes");
    testDisk->waitUntilAFlushWaits();
    require<Files>().write("before", documents, "bytes");
    save("table.db", 1);
    testDisk->takeFlushed();
    testDisk->letFlushesGo();
    writer().finish();
    const auto flushed = testDisk->takeFlushed();
    const auto file = std::ranges::find(flushed, "before");
    const auto name = std::find(file, flushed.end(), "folder documents");
    const auto log = std::find(file, flushed.end(), "table.db-wal");
    ASSERT_NE(log, flushed.end()) << testing::PrintToString(flushed);
    EXPECT_TRUE(file < name && name < log) << testing::PrintToString(flushed);
}

TEST_F(DatabaseLogsTest, WhatIsSavedAfterAFailedFlushReachesTheDiskOnlyAfterWhatFailed) {
    const auto saveFile = [](const std::string& name) {
        return [name] { require<Files>().write(name, documents, "bytes"); };
    };
    const auto saveTable = [] { save("table.db", 1); };
    struct Case {
        const char* what;
        std::string failing;
        std::function<void()> first;
        std::function<void()> after;
        std::string later;
        int failures = 1;
        /// Both come before the writer takes either.
        bool inOneRound = false;
    };
    const Case cases[] = {
        {"a log, then a file", "table.db-wal", saveTable, saveFile("after"), "after"},
        {"a file, then a log", "before", saveFile("before"), saveTable, "table.db-wal"},
        {"a file, then another file", "first", saveFile("first"), saveFile("second"), "second"},
        {"a log, then a file, in one round", "table.db-wal", saveTable, saveFile("next"), "next", 1,
         true},
        // One that keeps failing lets the others go after its third try.
        {"a file that keeps failing", "stuck", saveFile("stuck"), saveFile("free"), "free", 3},
    };
    for (const Case& tried : cases) {
        SCOPED_TRACE(tried.what);
        if (tried.inOneRound) {
            testDisk->holdFlushes();
            saveFile("busy")();
            testDisk->waitUntilAFlushWaits();
        }
        if (tried.failures == 1) {
            testDisk->failOnce(tried.failing);
        } else {
            testDisk->failUntilAllowed(tried.failing);
        }
        testDisk->takeFlushed();
        tried.first();
        const auto failed = [&] { return !writer().takeFailures().empty(); };
        for (int waited = 0; waited < 200 && !tried.inOneRound && !failed(); ++waited) {
            std::this_thread::sleep_for(10ms);
        }
        tried.after();
        testDisk->letFlushesGo();
        std::vector<std::string> flushed;
        for (int waited = 0; waited < 600 && std::ranges::count(flushed, tried.later) == 0;
             ++waited) {
            std::this_thread::sleep_for(10ms);
            std::ranges::move(testDisk->takeFlushed(), std::back_inserter(flushed));
        }
        const auto place = [&](const std::string& name) {
            return std::ranges::find(flushed, name) - flushed.begin();
        };
        ASSERT_LT(place(tried.later), std::ssize(flushed)) << testing::PrintToString(flushed);
        if (tried.failures == 1) {
            EXPECT_LT(place(tried.failing), place(tried.later)) << testing::PrintToString(flushed);
        }
        testDisk->allow(tried.failing);
        writer().finish();
        writer().takeFailures();
    }
}

}  // namespace
}  // namespace engine
