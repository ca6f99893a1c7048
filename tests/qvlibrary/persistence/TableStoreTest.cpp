/*
 * Checks how tables are kept through two backends, rows of tables.db and plain files, and how a
 * metadata database records which of them wrote a table last. Many tests spoil something first,
 * such as a lock, a full disk, a link or damaged bytes, and then compare reads, the disk, the
 * faults and the player's notices. Two rules recur: a table that could not be read is not written
 * over until a read has worked, and a save that failed remains the table's newest content, is read
 * as such and is made later.
 */
#include <array>
#include <atomic>
#include <condition_variable>
#include <fstream>
#include <mutex>

#include <pthread.h>

#include "engine/storage/Disk.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVTableToDB.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"
#include "support/Commits.hpp"
#include "support/CopyOnWriteDisk.hpp"
#include "support/FullDisk.hpp"
#include "support/ReadOnlyFolder.hpp"
#include "support/RealTime.hpp"

namespace qv {
namespace {

using support::FullDisk;

class TableStore : public PersistenceTest {
protected:
    const Json rich = {{"coins", 500}};
    // Stands for the empty progress that must not replace rich when a read has failed.
    const Json poor = {{"coins", 0}};
};

TEST_F(TableStore, KeepsEachTableAsOneRowAndRecordsItsBackend) {
    // The quote in the name would break a query that had the name pasted into its text.
    EXPECT_EQ(tables().read("it's (new)"), std::nullopt);
    tables().write(poor, "it's (new)");
    tables().write(Json::object());
    // Writing again updates the row: it keeps id 1, and the record keeps one entry for the name.
    tables().write(rich, "it's (new)");
    relaunch();

    EXPECT_EQ(tables().read("it's (new)"), rich);
    EXPECT_EQ(tables().read("data.txt"), Json::object());
    // Each directory has tables of its own, so the row in the documents is not seen from the
    // caches.
    EXPECT_EQ(tables().read("data.txt", Directory::caches), std::nullopt);
    EXPECT_EQ(Database(pathOf("tables.db")).query("SELECT * FROM tabletodb").at(0),
              (SqlRow{{"id", 1}, {"file", "it's (new)"}, {"content", R"({"coins":500})"}}));
    EXPECT_EQ(tables().getAllMetadata(),
              (std::vector<TableMetadata>{{"it's (new)", kDatabaseBackend},
                                          {"data.txt", kDatabaseBackend}}));
}

TEST_F(TableStore, EachCallOpensBothDatabasesAndEachWriteCommitsWhileTheRecordIsWrittenOnce) {
    const std::string metadata = QVTableToDisk::getMetadataDatabaseFilename();
    EXPECT_EQ(tables().read("purse"), std::nullopt);
    // Each read opens the record of where the table is and the tables, which makes their tables.
    EXPECT_EQ(support::commitsOf(metadata), 1);
    EXPECT_EQ(support::commitsOf("tables.db"), 1);

    // The two writes take tables.db from 1 commit to 3; the record changes only with the first, so
    // it goes from 1 to 2.
    tables().write(rich, "purse");
    tables().write(rich, "purse");  // The same text is stored again; the record stays.
    EXPECT_EQ(support::commitsOf("tables.db"), 3);
    EXPECT_EQ(support::commitsOf(metadata), 2);
    relaunch();
    EXPECT_EQ(tables().read("purse"), rich);

    // Nothing is made among the resources.
    EXPECT_EQ(QVTableToDB::read("purse", Directory::resource), std::nullopt);
    EXPECT_FALSE(require<Files>().exists("tables.db", Directory::resource));
}

TEST_F(TableStore, ReadsFirstFromTheBackendThatWroteLast) {
    tables().write(poor, "save");
    // Without the game's configuration and on a simulator, tables go to files. The read still
    // gives poor, because the record names the database.
    const auto gameConfig = std::exchange(tableConfig, std::nullopt);
    device.simulator = true;
    relaunch();
    EXPECT_EQ(tables().read("save"), poor);
    tables().write(rich, "save");
    EXPECT_EQ(fileText("save"), R"({"coins":500})");

    // With the database configured again the record now names the file, so the newer rich is read
    // and not the poor left in the row.
    tableConfig = gameConfig;
    relaunch();
    EXPECT_EQ(tables().read("save"), rich);

    // A record that names no known module is told and passed over; the configured database is then
    // asked first and gives its old row.
    Database(pathOf("QVTableToDiskMetadata.db"))
        .execute("UPDATE qvtabletodiskmetadata SET usedModulePath = 'gone'");
    EXPECT_EQ(tables().read("save"), poor);
    EXPECT_THAT(takeFaults(),
                ElementsAre("QVTableToDiskMetadata: Invalid module for 'save': gone"));
}

TEST_F(TableStore, CopiesADefaultOnlyForATableThatIsFoundNowhere) {
    // The table lies in a file with no record of it. The search must still find it there before
    // the default is taken.
    putFile("old", R"({"coins":500})");
    const DefaultTable shipped{"settings.json", Directory::resource};
    EXPECT_EQ(tables().read("old", Directory::documents, shipped), rich);

    const auto copy = tables().read("new", Directory::documents, shipped);
    // Stops here if the default gave nothing; otherwise the next lines would compare empty with
    // empty and pass.
    ASSERT_TRUE(copy);
    EXPECT_EQ(QVTableToDB::read("new"), copy);
    // A default may itself be a table: "new", stored by the read above, is copied to the caches as
    // "newer" and is then read there without a default.
    EXPECT_EQ(QVTableToDB::read("newer", Directory::caches, DefaultTable{"new"}), copy);
    EXPECT_EQ(QVTableToDB::read("newer", Directory::caches), copy);
    EXPECT_EQ(QVTableToFile::read("file", Directory::documents, DefaultTable{"settings.json"}),
              copy);
    EXPECT_EQ(QVTableToFile::read("file"), copy);

    // A default that is no JSON is still copied as it stands, and gives nothing.
    putFile("shipped", "{");
    EXPECT_EQ(QVTableToFile::read("copied", Directory::documents,
                                  DefaultTable{"shipped", Directory::documents}),
              std::nullopt);
    EXPECT_EQ(fileText("copied"), "{");
    EXPECT_THAT(takeFaults(),
                ElementsAre("QVTableToFile: Default file 'shipped' is not a JSON file."));
}

TEST_F(TableStore, NeverWritesAmongTheResourcesOrWhileIgnoringWrites) {
    EXPECT_THROW(tables().write(rich, "save", Directory::resource), AssertionError);
    EXPECT_EQ(tables().read("none", Directory::resource), std::nullopt);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("read for 'none' failed with saved module")));
    EXPECT_FALSE(require<Files>().exists("tables.db", Directory::resource));
    EXPECT_FALSE(
        require<Files>().exists(QVTableToDisk::getMetadataDatabaseFilename(), Directory::resource));

    tables().setIgnoringWrites(true);
    EXPECT_FALSE(tables().write(rich, "save"));
    EXPECT_EQ(tables().read("save"), std::nullopt);
    EXPECT_THAT(console, ElementsAre("QVTableToDisk: Write for 'save' ignored"));
}

TEST_F(TableStore, DefaultsDoNotReplaceATableThatWasLockedWhenItWasRead) {
    tables().write(rich, "save");
    // Until then the save writer keeps a connection of its own.
    require<Files>().writer().finish();
    {
        // Readers pass a writer of the log, but not a connection that holds the whole file.
        Database other(pathOf("tables.db"));
        other.execute("PRAGMA locking_mode = EXCLUSIVE");
        other.execute("BEGIN EXCLUSIVE");
        // The read fails because of the lock, not because there is no table. Giving nothing here
        // looks the same to the game, so the store has to remember it.
        EXPECT_EQ(tables().read("save"), std::nullopt);
        EXPECT_EQ(tables().read("unused"), std::nullopt);
        EXPECT_FALSE(tables().write(poor, "other"));
        const auto faults = takeFaults();
        EXPECT_THAT(faults, Contains(HasSubstr("5 - The database file is locked")));
        // Not SQLite's own words, but the mapper's.
        EXPECT_THAT(faults, testing::Each(testing::Not(HasSubstr("database is locked"))));
    }
    // The lock is gone, but the failed read is still remembered: both writes are refused, which is
    // told once. "unused" was read in the same way but has no row to lose, so its write goes
    // through.
    EXPECT_FALSE(tables().write(poor, "save"));
    EXPECT_FALSE(tables().write(poor, "save"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("Write for 'save' refused")));
    EXPECT_TRUE(tables().write(poor, "unused"));

    // A read that works lifts the refusal, and the next write is taken.
    EXPECT_EQ(tables().read("save"), rich);
    EXPECT_TRUE(tables().write(poor, "save"));
}

TEST_F(TableStore, DefaultsDoNotReplaceAFileThatCouldNotBeRead) {
    // A folder by the table's name makes the read fail with an error, unlike a missing file. When
    // a real file takes its place, the write stays refused until that file has been read.
    create_directory(pathOf("save"));
    EXPECT_EQ(QVTableToFile::read("save"), std::nullopt);
    remove(pathOf("save"));
    putFile("save", R"({"coins":500})");

    EXPECT_FALSE(QVTableToFile::write(poor, "save"));
    EXPECT_FALSE(tables().write(poor, "save"));
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("Write for 'save' refused")));
    EXPECT_EQ(tables().read("save"), rich);
}

TEST_F(TableStore, AFileThatCannotBeReadIsToldOnceWithItsCauseAndNotWrittenOver) {
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* cause;
    };
    // The endless one has to be refused for what it is: a read of /dev/zero would never reach an
    // end. Its cause is no system error, hence the code -1.
    const Case cases[] = {
        {"a folder", [] { create_directories(pathOf("save") / "inner"); },
         "Code 21, Reason: Is a directory"},
        {"too large",
         [] {
             putFile("save", R"({"coins":500})");
             // Grows the file one byte past the limit; the JSON at its start does not make it
             // readable.
             std::filesystem::resize_file(pathOf("save"), fileBytes::kLargestFile + 1);
         },
         "Code 27, Reason: File too large"},
        {"endless", [] { create_symlink("/dev/zero", pathOf("save")); },
         "Code -1, Reason: it is a device, not a regular file"},
    };
    for (const Case& each : cases) {
        relaunch();
        std::filesystem::remove_all(pathOf("save"));
        each.make();
        EXPECT_EQ(QVTableToFile::read("save"), std::nullopt) << each.what;
        // The second read fails alike but adds no fault: the list below has one for both reads and
        // one for the write.
        EXPECT_EQ(QVTableToFile::read("save"), std::nullopt) << each.what;
        EXPECT_FALSE(QVTableToFile::write(poor, "save")) << each.what;
        EXPECT_THAT(takeFaults(),
                    ElementsAre(fmt::format("QVIO: Failed to read 'save'. {}", each.cause),
                                HasSubstr("Write for 'save' refused")))
            << each.what;
        wait(UnsavedProgress::kTellAfter + 100ms);
        EXPECT_THAT(console, ElementsAre(testing::StartsWith(
                                 "Progress is not being saved: The game cannot save: save could "
                                 "not be read (")))
            << each.what;
        console.clear();
    }

    relaunch();
    std::filesystem::remove_all(pathOf("save"));
    putFile("save", R"({"coins":500})");
    {
        // The file is out of reach only within this block; afterwards the read gives rich, so the
        // refused write has not touched it.
        const support::UnreadableFile unreadable(pathOf("save"));
        EXPECT_EQ(QVTableToFile::read("save"), std::nullopt);
        EXPECT_FALSE(QVTableToFile::write(poor, "save"));
    }
    // A file that does not open is not reported as a failed read, but the player is told.
    EXPECT_THAT(takeFaults(), testing::Each(testing::Not(HasSubstr("Failed to read"))));
    wait(UnsavedProgress::kTellAfter + 100ms);
    EXPECT_THAT(console,
                Contains(testing::StartsWith("Progress is not being saved: The game cannot "
                                             "save: save could not be read (Permission "
                                             "denied)")));
    EXPECT_EQ(QVTableToFile::read("save"), rich);
}

TEST_F(TableStore, ARowLargerThanAnyTableIsToldOnceUnreadAndNotWrittenOver) {
    // The limit is inclusive: 16 bytes are written and read, while the 17 bytes of
    // {"coins":1234567} are too many.
    require<TableGuard>().setLargestTable(16);
    const std::string atTheLimit = R"({"coins":123456})";
    ASSERT_EQ(atTheLimit.size(), 16);
    EXPECT_TRUE(QVTableToDB::write(json(atTheLimit), "save"));
    EXPECT_EQ(QVTableToDB::read("save"), json(atTheLimit));

    // Goes past the store with SQL to put in one digit more, once as a text and once as a BLOB;
    // the size counts for both.
    for (const char* larger : {"'{\"coins\":1234567}'", "CAST('{\"coins\":1234567}' AS BLOB)"}) {
        Database(pathOf("tables.db"))
            .execute(fmt::format("UPDATE tabletodb SET content = {}", larger));
        relaunch();
        require<TableGuard>().setLargestTable(16);
        EXPECT_EQ(QVTableToDB::read("save"), std::nullopt) << larger;
        EXPECT_EQ(QVTableToDB::read("save"), std::nullopt) << larger;
        EXPECT_FALSE(QVTableToDB::write(poor, "save")) << larger;
        EXPECT_THAT(
            takeFaults(),
            ElementsAre("QVTableToDB: Failed to read 'save'. Code 27, Reason: File too large",
                        HasSubstr("Write for 'save' refused")))
            << larger;
        wait(UnsavedProgress::kTellAfter + 100ms);
        EXPECT_THAT(console, ElementsAre(testing::StartsWith(
                                 "Progress is not being saved: The game cannot save: save could "
                                 "not be read (File too large).")))
            << larger;
        console.clear();
    }
    const auto stored = Database(pathOf("tables.db")).query("SELECT content FROM tabletodb");
    EXPECT_EQ(stored.at(0).at("content"), SqlValue(std::string(R"({"coins":1234567})")));
}

TEST_F(TableStore, AFileWriteThatCannotRenameStopsAndKeepsTheNewFile) {
    require<UnsavedProgress>();
    // A rename cannot put a file in the place of a folder. The written bytes stay in "save-new".
    create_directories(pathOf("save") / "inner");
    EXPECT_FALSE(QVTableToFile::write(rich, "save"));
    EXPECT_THAT(takeFaults(), ElementsAre("QVTableToFile: Failed to rename 'save-new'. Code 21, "
                                          "Reason: Is a directory"));
    EXPECT_EQ(fileText("save-new"), R"({"coins":500})");
    wait(UnsavedProgress::kTellAfter + 100ms);
    EXPECT_THAT(console, ElementsAre("Progress is not being saved: The game cannot save: the disk "
                                     "refuses them (Is a directory). Play goes on, and is saved as "
                                     "soon as it can be."));
}

TEST_F(TableStore, AFileKeptThroughALinkIntoAFolderThatIsNotThereIsToldOnce) {
    require<UnsavedProgress>();
    const auto elsewhere = dataFolder.path() / "elsewhere";
    // A link may lead to a place that does not exist yet. The rename goes to where it leads, so it
    // fails with code 2 while the folder "gone" is missing.
    std::filesystem::create_symlink(elsewhere / "gone" / "save", pathOf("save"));
    EXPECT_FALSE(QVTableToFile::write(rich, "save"));
    EXPECT_FALSE(QVTableToFile::write(poor, "save"));
    EXPECT_THAT(takeFaults(), ElementsAre("QVTableToFile: Failed to rename 'save-new'. Code 2, "
                                          "Reason: No such file or directory"));
    wait(UnsavedProgress::kTellAfter + 100ms);
    EXPECT_THAT(console,
                ElementsAre(HasSubstr("the disk refuses them (No such file or directory)")));
    // Once the folder is there, the save is kept in it, and the link stays.
    std::filesystem::create_directories(elsewhere / "gone");
    EXPECT_TRUE(QVTableToFile::write(rich, "save"));
    EXPECT_EQ(QVTableToFile::read("save"), rich);
    EXPECT_TRUE(std::filesystem::is_symlink(
        std::filesystem::symlink_status(dataFolder.path() / "documents" / "save")));
}

/// Puts a folder in the place of the file whose draft it flushes first, as another program could
/// between the write and the writer's rename. Every flush waits until `letGo`: a writer that
/// brought the new file to the disk before the game renamed it would leave the rename to the
/// game, and no draft of the file would be flushed.
class FolderInThePlace : public Disk {
public:
    explicit FolderInThePlace(std::string name) : name_(std::move(name)) {}

    void flush(int descriptor, const std::filesystem::path& file) override {
        {
            std::unique_lock lock(mutex_);
            // The condition is checked under the lock before sleeping, so a flush that comes after
            // letGo passes at once.
            free_.wait(lock, [&] { return let_; });
        }
        // Acts on the first flush of that name only; the exchange decides it even if two threads
        // flush at the same time. Later flushes find the place as the test left it.
        if (file.filename() == name_ && !done_.exchange(true)) {
            std::filesystem::create_directories(file / "inner");
        }
        Disk::flush(descriptor, file);
    }

    void letGo() {
        {
            const std::lock_guard lock(mutex_);
            // Set under the mutex: otherwise a flush that has just found it false could miss the
            // notice and sleep on.
            let_ = true;
        }
        free_.notify_all();
    }

private:
    std::string name_;
    std::atomic<bool> done_ = false;
    std::mutex mutex_;
    std::condition_variable free_;
    bool let_ = false;
};

TEST_F(TableStore, AFileWriteWhoseRenameFailsOnTheWritersThreadIsToldAsOneThatFailsAtOnce) {
    const auto folderInThePlace = std::make_shared<FolderInThePlace>("save");
    // The disk is taken up at launch, so it must be set before the relaunch.
    disk = folderInThePlace;
    relaunch();
    // True although the rename will fail: at this point the new file is written and the rename is
    // left to the writer's thread.
    EXPECT_TRUE(QVTableToFile::write(rich, "save"));
    // Without this call finish would wait for good on a flush that is held back.
    folderInThePlace->letGo();
    require<Files>().writer().finish();
    // Brings the failure from the writer's thread to the faults; the words are the same as those
    // of a rename that fails at once.
    QVIO::reportLateFailures();
    EXPECT_THAT(takeFaults(), ElementsAre("QVTableToFile: Failed to rename 'save-new'. Code 21, "
                                          "Reason: Is a directory"));
    EXPECT_EQ(QVTableToFile::read("save"), rich);

    // Once the folder is gone, the table goes in place.
    std::filesystem::remove_all(dataFolder.path() / "documents" / "save");
    // The table still due goes in place as the writer finishes, before the relaunch reads it from
    // the disk.
    require<Files>().writer().finish();
    relaunch();
    EXPECT_EQ(QVTableToFile::read("save"), rich);
    EXPECT_TRUE(std::filesystem::is_regular_file(pathOf("save")));
}

TEST_F(TableStore, ADatabaseThatIsALinkIsKeptWhereItLeadsWithItsLog) {
    namespace fs = std::filesystem;
    const fs::path elsewhere = dataFolder.path() / "elsewhere";
    const fs::path link = dataFolder.path() / "documents" / "tables.db";
    fs::create_directories(elsewhere);
    fs::create_symlink(elsewhere / "tables.db", link);
    EXPECT_TRUE(tables().write(rich, "save"));
    relaunch();
    EXPECT_EQ(tables().read("save"), rich);
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    // Opened by the link's own name, the database is the same, with its log beside it.
    const auto stored = Database(link).query("SELECT content FROM tabletodb");
    EXPECT_EQ(stored.at(0).at("content"), SqlValue(toJsonText(rich)));
    // A log beside the link would be a second one for the same database, and a connection that
    // opens the target could miss the commits in it.
    EXPECT_FALSE(fs::exists(link.string() + "-wal"));
    EXPECT_FALSE(fs::exists(link.string() + "-shm"));
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(TableStore, ACopyKeptAsideIsAsPrivateAsWhatItCopies) {
    namespace fs = std::filesystem;
    putFile("secret", "not a table");
    putFile("open", "not a table either");
    require<Files>().writer().finish();
    // Rights for the owner alone, which the copy must take from the file and not from the link
    // that leads to it.
    fs::permissions(pathOf("secret"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink(pathOf("secret"), pathOf("save"));
    EXPECT_EQ(QVTableToFile::read("save"), std::nullopt);
    EXPECT_EQ(QVTableToFile::read("open"), std::nullopt);
    EXPECT_EQ(fileText("save.damaged"), "not a table");
    EXPECT_EQ(fs::status(pathOf("save.damaged")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(pathOf("open.damaged")).permissions(),
              fs::status(pathOf("open")).permissions());
    EXPECT_THAT(console, ElementsAre(HasSubstr("save.damaged"), HasSubstr("open.damaged")));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("'save' is not a JSON file"),
                                          HasSubstr("'open' is not a JSON file")));
}

TEST_F(TableStore, KeepsEachUnreadableTextAsideOnce) {
    tables().write(rich, "save");
    Database(pathOf("tables.db")).execute("UPDATE tabletodb SET content = '{\"coins\":5'");
    // A bare false parses as JSON but is no table, so it is kept aside like the cut-off text in
    // the row.
    putFile("save", "false");
    EXPECT_EQ(tables().read("save"), std::nullopt);
    EXPECT_THAT(takeFaults(),
                testing::IsSupersetOf({"QVTableToDB: File 'save' is not a JSON file.",
                                       "QVTableToFile: File 'save' is not a JSON file."}));

    EXPECT_TRUE(tables().write(poor, "save"));
    EXPECT_EQ(fileText("save.damaged"), "{\"coins\":5");
    EXPECT_EQ(fileText("save.damaged-2"), "false");
    // The two texts take two names, and neither the read nor the write that follows keeps one of
    // them twice.
    EXPECT_EQ(fileText("save.damaged-3"), std::nullopt);
}

TEST_F(TableStore, MovesDamagedDatabasesAsideAndSavesAgain) {
    // Bytes that SQLite does not take for a database. Both files are moved aside whole and new
    // ones are made in their places.
    const std::string junk(3000, 'x');
    putFile("tables.db", junk);
    putFile("QVTableToDiskMetadata.db", junk);
    EXPECT_EQ(tables().read("save"), std::nullopt);
    EXPECT_TRUE(tables().write(poor, "save"));
    EXPECT_THAT(takeFaults(), Contains(HasSubstr("TableToDB: execute sql_create to")));

    EXPECT_EQ(tables().read("save"), poor);
    EXPECT_EQ(fileText("tables.db.damaged"), junk);
    EXPECT_EQ(fileText("QVTableToDiskMetadata.db.damaged"), junk);
}

TEST_F(TableStore, DamageSeenInPlayMovesNothingAsideWhileTheDiskHoldsTheDatabaseWhole) {
    tables().write(rich, "save");
    // Lets the writer bring rich into the database file itself, so that poor, written next, lies
    // in the log alone.
    require<Files>().writer().finish();
    tables().write(poor, "save");
    // The pages of the log come back as zeros, as after a failed write-back that the system then
    // dropped, while a connection that stays open keeps SQLite's index of the log. A fresh look
    // at the bytes drops the frames that do not add up, and finds the earlier table whole.
    const Database holding(pathOf("tables.db"));
    const auto log = fileText("tables.db-wal").value();
    const auto zeroLog = [&](std::string_view bytes) {
        // Opened for reading as well as writing, which keeps the file's length and content; plain
        // output would empty it. The first 32 bytes are the header of the log and stay. The same
        // function later puts the old bytes back.
        std::fstream file(pathOf("tables.db-wal"), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(32).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    zeroLog(std::string(log.size() - 32, '\0'));
    for (const Json& table : {rich, poor}) {
        EXPECT_FALSE(QVTableToDB::write(table, "save"));
    }
    // The search fails, and so does the write, each told once.
    constexpr std::string_view kMalformed =
        "exec failed: 11 - The database disk image is malformed";
    EXPECT_THAT(
        takeFaults(),
        ElementsAre(fmt::format("QVTableToDB: Error searching for file 'save': {}", kMalformed),
                    fmt::format("QVTableToDB: Failed to write to 'save': {}", kMalformed)));
    EXPECT_FALSE(require<Files>().exists("tables.db.damaged", Directory::documents));
    // Play goes on from the newest table, which goes in once the bytes are written again.
    EXPECT_EQ(QVTableToDB::read("save"), poor);
    zeroLog(std::string_view(log).substr(32));
    wait(1000ms);
    const auto stored = Database(pathOf("tables.db")).query("SELECT content FROM tabletodb");
    EXPECT_EQ(stored.at(0).at("content"), SqlValue(toJsonText(poor)));
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(TableStore, ADatabaseWhoseTableHasAnotherShapeIsKeptAsideAtItsFirstUse) {
    Database(pathOf("QVTableToDiskMetadata.db"))
        .execute("CREATE TABLE qvtabletodiskmetadata (id INTEGER PRIMARY KEY, name TEXT UNIQUE)");
    // A table of the right name but with other columns opens without an error, so the columns have
    // to be compared. Both databases are kept aside and made anew at the first read.
    Database(pathOf("tables.db")).execute("CREATE TABLE tabletodb (x INTEGER, y BLOB)");
    EXPECT_EQ(tables().read("save"), std::nullopt);
    EXPECT_TRUE(tables().write(rich, "save"));
    EXPECT_THAT(takeFaults(),
                ElementsAre(HasSubstr("the table qvtabletodiskmetadata has the columns id, name, "
                                      "not id, filename, usedModulePath"),
                            HasSubstr("the table tabletodb has the columns x, y, not id, file, "
                                      "content")));
    EXPECT_THAT(console, ElementsAre(HasSubstr("as QVTableToDiskMetadata.db.damaged"),
                                     HasSubstr("keeps the old one as tables.db.damaged")));

    relaunch();
    EXPECT_EQ(tables().read("save"), rich);
    EXPECT_EQ(QVTableToDisk::getAllMetadata(),
              (std::vector<TableMetadata>{{"save", "qvlibrary.QVTableToDB"}}));
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(TableStore, AFullDiskIsReportedAndKeepsTheNewestTableUntilThereIsRoom) {
    tables().write(rich, "row");
    QVTableToFile::write(rich, "file");
    const Json huge = {{"text", std::string(200'000, 'x')}};
    {
        // The text of 200,000 bytes does not fit the 50,000 given here, so both saves fail and
        // fail again while the time below passes.
        const FullDisk disk(50'000);
        EXPECT_FALSE(tables().write(huge, "row"));
        EXPECT_FALSE(QVTableToFile::write(huge, "file"));
        wait(1500ms);
    }
    // The three attempts at the file fail alike, which is told once.
    const auto faults = takeFaults();
    ASSERT_THAT(faults, testing::SizeIs(2));
    EXPECT_THAT(faults[0], HasSubstr("QVTableToDB: Failed to write to 'row'"));
    EXPECT_EQ(faults[1],
              "QVIO: Failed to write to file 'file-new'. Code 27, Reason: File too large");
    // Each table is read as it was last written, and goes in once there is room, by the save
    // writer's clock: the game need not step.
    EXPECT_EQ(QVTableToFile::read("file"), huge);
    EXPECT_EQ(tables().read("row"), huge);
    const auto stored = [&] {
        return Database(pathOf("tables.db"))
                   .query("SELECT content FROM tabletodb")
                   .at(0)
                   .at("content") == SqlValue(toJsonText(huge));
    };
    EXPECT_TRUE(support::holdsWithin(2500ms, stored));
}

TEST_F(TableStore, AnotherProgramsLockHoldsUpNoSaveAndTheSaveIsMadeOnceItIsGone) {
    tables().write(rich, "save");
    auto other = std::make_optional<Database>(pathOf("tables.db"));
    other->execute("BEGIN IMMEDIATE");
    const auto start = std::chrono::steady_clock::now();
    // Ends on poor while the row holds rich, so the read below shows the held content and not the
    // stored one.
    for (const Json& table : {poor, rich, poor}) {
        EXPECT_FALSE(tables().write(table, "save"));
    }
    // Three writes in less than 200 ms: each gives up at the lock at once instead of waiting for
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_THAT(takeFaults(),
                ElementsAre(HasSubstr("exec failed: 5 - The database file is locked")));
    EXPECT_EQ(tables().read("save"), poor);
    // A retry meets the lock here and fails without a second fault; the next second brings one
    // that works.
    wait(1000ms);
    other.reset();
    wait(1000ms);
    relaunch();
    EXPECT_EQ(tables().read("save"), poor);
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(TableStore, ASaveMadeLaterIsRecordedAtOnceAndReadFromWhereItGoesAlsoAfterALaunch) {
    const Json huge = {{"text", std::string(200'000, 'x')}};
    const auto gameConfig = tableConfig;
    // Makes the game's database or the files the first backend. The change needs the relaunch,
    // which sets up the modules anew.
    const auto writeWith = [&](bool database) {
        tableConfig = database ? gameConfig : std::nullopt;
        device.simulator = !database;
        relaunch();
    };
    // Each backend in turn saves a table that the other one holds and is recorded for, on a disk
    // too full for it: the save is made later.
    for (const bool database : {true, false}) {
        const std::string name = database ? "to the database" : "to a file";
        writeWith(!database);
        tables().write(poor, name);
        writeWith(database);
        {
            const FullDisk disk(50'000);
            EXPECT_FALSE(tables().write(huge, name));
            EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr(name)));
            EXPECT_TRUE(tables().read(name) == huge) << name;
        }
        // The save made later must go to the backend that refused it, and the record must name
        // that one, or the read after the launch gives the old poor.
        wait(1500ms);
        relaunch();
        EXPECT_TRUE(tables().read(name) == huge) << name;
    }
}

TEST_F(TableStore, ADiskThatStaysFullIsReportedOnceUntilASaveWorks) {
    const Json huge = {{"text", std::string(200'000, 'x')}};
    // The second round shows that a save that works ends the silence: six failing writes give two
    // faults in each round, one for the row and one for the file.
    for (int round = 0; round < 2; ++round) {
        {
            const FullDisk disk(50'000);
            for (int save = 0; save < 3; ++save) {
                EXPECT_FALSE(tables().write(huge, "row"));
                EXPECT_FALSE(QVTableToFile::write(huge, "file"));
            }
        }
        EXPECT_THAT(takeFaults(),
                    ElementsAre(HasSubstr("QVTableToDB: Failed to write to 'row'"),
                                "QVIO: Failed to write to file 'file-new'. Code 27, Reason: File "
                                "too large"));
        EXPECT_TRUE(tables().write(rich, "row"));
        EXPECT_TRUE(QVTableToFile::write(rich, "file"));
    }
}

class TableStoreOnCopyOnWrite : public TableStore {
protected:
    // Members are initialized before this body runs, so copyOnWrite is ready here; it is built
    // from dataFolder, which the base class has already made.
    TableStoreOnCopyOnWrite() { disk = copyOnWrite; }

    std::shared_ptr<support::CopyOnWriteDisk> copyOnWrite =
        std::make_shared<support::CopyOnWriteDisk>(dataFolder.path());
};

TEST_F(TableStoreOnCopyOnWrite, AFullDiskFailsTheSaveAtTheIndexOfTheLogAndTheSaveIsMadeLater) {
    EXPECT_TRUE(tables().write(poor, "save"));
    EXPECT_TRUE(tables().write(poor, "other"));
    // Both the game's connection and the writer's meet the full index, at a read and at a commit.
    copyOnWrite->fill();
    for (const Json& table : {poor, rich}) {
        EXPECT_FALSE(tables().write(table, "save"));
    }
    EXPECT_EQ(tables().read("save"), rich);
    // The writer lets go of its connections, the last of which would copy the log in as it closes.
    require<Files>().writer().finish();
    wait(1500ms);
    // Once each, as a full disk's writes are.
    EXPECT_THAT(takeFaults(),
                ElementsAre(HasSubstr("tables.db' failed: exec failed: 13 - "),
                            HasSubstr("QVTableToDiskMetadata.db' failed: exec failed: 13 - ")));
    copyOnWrite->makeRoom();
    wait(1500ms);
    relaunch();
    EXPECT_EQ(tables().read("save"), rich);
    EXPECT_EQ(tables().read("other"), poor);
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(TableStore, AFileThatReadsBackOtherwiseIsReportedAndWrittenAgain) {
    // The first attempt at the new file writes to a device: one that keeps nothing, and is not
    // read as it is no regular file, and one that keeps 15 bytes and reads back with a line's end
    // after them, the name of this thread.
    std::array<char, 16> threadName{};
    // The name is saved because writing to /proc/thread-self/comm renames this thread; the last
    // line of the test puts it back.
    pthread_getname_np(pthread_self(), threadName.data(), threadName.size());
    const Json table = {{"coins", 500000}};
    // Exactly 16 bytes: the device keeps 15 and adds a line's end, so the length comes back right
    // and only a comparison of the bytes finds the difference.
    const std::string text = R"({"coins":500000})";
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"/dev/null",
         {"QVIO: Failed to read 'file-new'. Code -1, Reason: it is a device, not a "
          "regular file",
          "QVTableToFile: File 'file-new' cannot be read back."}},
        {"/proc/thread-self/comm",
         {"QVTableToFile: File 'file-new' reads back other bytes than the 16 written."}},
    };
    // A save elsewhere is read back from the bytes handed over; a temporary file is read from
    // where its bytes went.
    constexpr auto kTemporary = Directory::temporary;
    for (const auto& [device, report] : cases) {
        // Asks for the name of the next draft and puts a link to the device there. The first
        // attempt runs into it and a later one does not, so the write still gives true.
        const auto draft = require<Files>().writer().saves().nextName(
            require<Files>().path("file-new", kTemporary), text);
        std::filesystem::create_symlink(device, draft);
        EXPECT_TRUE(QVTableToFile::write(table, "file", kTemporary));
        EXPECT_EQ(takeFaults(), report);
        EXPECT_EQ(QVTableToFile::read("file", kTemporary), table);
    }
    pthread_setname_np(pthread_self(), threadName.data());
}

TEST_F(TableStore, AnInterruptedFileWriteIsNeverReadAsTheTable) {
    QVTableToFile::write(rich, "save");
    // The rest of a write cut short, which no read takes for the table; the next write replaces it
    // and leaves no draft behind.
    putFile("save-new", R"({"coins":0,"cut sh)");
    EXPECT_EQ(QVTableToFile::read("save"), rich);
    EXPECT_TRUE(QVTableToFile::write(poor, "save"));
    EXPECT_EQ(fileText("save"), R"({"coins":0})");
    EXPECT_EQ(fileText("save-new"), std::nullopt);
}

TEST_F(TableStore, ASlashInANameMakesNoFolder) {
    // The slashes are encoded, so the two dots lead nowhere and the table is one file in the
    // folder.
    EXPECT_TRUE(QVTableToFile::write(rich, "a/../b"));
    EXPECT_EQ(QVTableToFile::read("a/../b"), rich);
    EXPECT_TRUE(fileText("a%2F..%2Fb"));
}

}  // namespace
}  // namespace qv
