/*
 * Makes saves to files and database rows fail, on a disk with too little room or under another
 * connection's lock, then lifts the obstacle and checks what lands. Results are read past the
 * game's own view, straight from the file or the row, because the game already reads back its
 * newest save while that is still due. Some tests advance the game's clock with wait, others only
 * let real time pass, which shows that the writer retries without the game's steps. The last tests
 * follow the notices to the player and their wording.
 */
#include <chrono>
#include <thread>

#include "engine/storage/FileBytes.hpp"
#include "engine/storage/SaveWriter.hpp"
#include "engine/time/Clocks.hpp"
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVTableToFile.hpp"
#include "qvlibrary/persistence/tables/UnsavedProgress.hpp"
#include "support/FullDisk.hpp"
#include "support/RealTime.hpp"

namespace qv {
namespace {

using support::FullDisk;
using testing::Not;

/// Saves that fail stay due and are made again, and the player hears of it once.
class SavesMadeAgain : public PersistenceTest {
protected:
    // The module is asked for at launch, before a save can fail, because the tests of the notices
    // never ask for it themselves.
    void onLaunch() override {
        PersistenceTest::onLaunch();
        require<UnsavedProgress>();
    }

    /// What the file holds on the disk by its own name, with no save of it settled first.
    std::optional<std::string> onDisk(const std::string& name) const {
        return fileBytes::read(dataFolder.path() / "documents" / name);
    }

    /// What the database's row of the table holds.
    std::optional<std::string> committed(const std::string& table) const {
        // A connection of its own sees only what is committed, not the newer content that the game
        // still holds in memory.
        Database database(dataFolder.path() / "documents" / "tables.db");
        const auto rows =
            database.query("SELECT content FROM tabletodb WHERE file = ?", {SqlValue(table)});
        if (rows.empty()) return std::nullopt;
        // A content that is not text, such as NULL, gives nothing, just as a missing row does.
        const auto* text = std::get_if<std::string>(&rows.front().at("content"));
        return text ? std::optional(*text) : std::nullopt;
    }

    /// Plays on for that long as the player would, the game's clock keeping step with the save
    /// writer's.
    void playFor(engine::Millis time) {
        const auto start = std::chrono::steady_clock::now();
        const engine::Millis begun = engine::launchTime();
        for (engine::Millis played{0}; played < time;) {
            std::this_thread::sleep_for(10ms);
            played = std::chrono::duration_cast<engine::Millis>(std::chrono::steady_clock::now() -
                                                                start);
            // Advances the game's clock by the shortfall alone: with 30 ms really gone and 20 ms
            // on the game's clock it waits 10 ms, and if the game's clock is ahead it does not
            // wait.
            if (engine::launchTime() < begun + played) wait(begun + played - engine::launchTime());
        }
    }

    /// The notices that the player was given since the last call.
    std::vector<std::string> takeNotices() {
        std::vector<std::string> notices;
        for (std::string& line : console) {
            if (line.starts_with("Progress is")) notices.push_back(std::move(line));
        }
        console.clear();
        return notices;
    }

    const Json rich = {{"coins", 500}};
    const Json poor = {{"coins", 0}};
    // Its text alone is four times the 50,000 that the tests give to FullDisk, while rich and poor
    // take 13 and 11 bytes.
    const Json huge = {{"text", std::string(200'000, 'x')}};
};

TEST_F(SavesMadeAgain, AFileThatFailedToSaveIsMadeAgainOnceThereIsRoomUnlessANewerSaveLanded) {
    const Json huger = {{"text", std::string(300'000, 'y')}};
    QVTableToFile::write(rich, "newest");
    QVTableToFile::write(rich, "replaced");
    {
        const FullDisk disk(50'000);
        EXPECT_FALSE(QVTableToFile::write(huge, "newest"));
        // A newer save that fails too replaces the one that was due.
        EXPECT_FALSE(QVTableToFile::write(huger, "newest"));
        EXPECT_FALSE(QVTableToFile::write(huge, "replaced"));
        wait(1500ms);
        EXPECT_EQ(onDisk("newest"), toJsonText(rich));
    }
    takeFaults();
    // One that lands is not overtaken by the older one that was due.
    EXPECT_TRUE(QVTableToFile::write(poor, "replaced"));
    wait(1100ms);
    // The writer works on its own thread, so it must be done before the disk is read directly.
    require<Files>().writer().finish();
    EXPECT_EQ(onDisk("newest"), toJsonText(huger));
    EXPECT_EQ(onDisk("replaced"), toJsonText(poor));
    // A leftover retry of the older save would overwrite poor within this time.
    wait(2000ms);
    EXPECT_EQ(onDisk("replaced"), toJsonText(poor));
    EXPECT_THAT(takeFaults(), IsEmpty());
}

TEST_F(SavesMadeAgain, AFileThatFailedOnAFullDiskIsMadeByTheWritersClockWithNoStepOfTheGame) {
    QVTableToFile::write(rich, "file");
    {
        const FullDisk disk(50'000);
        EXPECT_FALSE(QVTableToFile::write(huge, "file"));
        // The game reads its newest save meanwhile.
        EXPECT_EQ(QVTableToFile::read("file"), huge);
    }
    EXPECT_THAT(takeFaults(), Not(IsEmpty()));
    // Nothing advances the game's clock here, so only the writer can make the save; the poll runs
    // on real time.
    EXPECT_TRUE(support::holdsWithin(2500ms, [&] { return onDisk("file") == toJsonText(huge); }));
}

TEST_F(SavesMadeAgain, ACommitThatFailedOnAFullDiskIsMadeByTheWritersClockWithNoStepOfTheGame) {
    tables().write(rich, "row");
    {
        const FullDisk disk(50'000);
        EXPECT_FALSE(tables().write(huge, "row"));
    }
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("QVTableToDB: Failed to write to 'row'")));
    EXPECT_TRUE(support::holdsWithin(2500ms, [&] { return committed("row") == toJsonText(huge); }));
}

TEST_F(SavesMadeAgain, ACommitHeldUpByAnotherProgramIsMadeOnceItsLockGoesAndNeverOverANewerOne) {
    tables().write(rich, "row");
    tables().write(rich, "other");
    // The optional lets reset close the connection in mid-test, which rolls the open transaction
    // back and frees the write lock.
    auto program = std::make_optional<Database>(pathOf("tables.db"));
    program->execute("BEGIN IMMEDIATE");
    EXPECT_FALSE(tables().write(poor, "row"));
    EXPECT_FALSE(tables().write(poor, "other"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("The database file is locked")));
    program.reset();
    // The game commits newer content of one of them itself before the writer comes to it.
    EXPECT_TRUE(tables().write(huge, "other"));
    EXPECT_TRUE(support::holdsWithin(2500ms, [&] { return committed("row") == toJsonText(poor); }));
    // Lets an outdated retry of "other" run its course, so that the check below would catch it.
    require<Files>().writer().finish();
    EXPECT_EQ(committed("other"), toJsonText(huge));
    EXPECT_EQ(tables().read("other"), huge);
}

TEST_F(SavesMadeAgain, ARecordOfWhereATableIsThatFailedIsMadeAgainToo) {
    tables().write(rich, "row");
    auto program =
        std::make_optional<Database>(pathOf(QVTableToDisk::getMetadataDatabaseFilename()));
    // Locks the record's database alone: the table itself still lands, so write gives true and
    // only the record waits.
    program->execute("BEGIN IMMEDIATE");
    EXPECT_TRUE(tables().write(rich, "fresh"));
    EXPECT_THAT(takeFaults(),
                ElementsAre(HasSubstr("QVTableToDiskMetadata.db' failed: exec failed: 5")));
    program.reset();
    const auto recorded = [] {
        // Metadata that cannot be read counts as an empty list, so the poll goes on; the count of
        // 1 also rules out a doubled record.
        const auto all = QVTableToDisk::getAllMetadata().value_or(std::vector<TableMetadata>{});
        return std::ranges::count(all, TableMetadata{"fresh", kDatabaseBackend}) == 1;
    };
    EXPECT_TRUE(support::holdsWithin(2500ms, recorded));
}

TEST_F(SavesMadeAgain, ThePlayerIsToldOnceThatProgressIsNotSavedAndOnceThatItIsAgain) {
    QVTableToFile::write(rich, "file");
    {
        const FullDisk disk(50'000);
        EXPECT_FALSE(QVTableToFile::write(huge, "file"));
        // Stops 500 ms short of the threshold; the next 2 s end 1.5 s past it.
        playFor(UnsavedProgress::kTellAfter - 500ms);
        EXPECT_THAT(takeNotices(), IsEmpty());
        playFor(2s);
        EXPECT_THAT(takeNotices(),
                    ElementsAre("Progress is not being saved: The game cannot save: no space left "
                                "on the disk. Play goes on, and is saved as soon as it can be."));
    }
    playFor(2500ms);
    EXPECT_THAT(takeNotices(), ElementsAre("Progress is saved again: The game can save again, and "
                                           "has saved what was waiting."));
    playFor(2s);
    EXPECT_THAT(takeNotices(), IsEmpty());
    EXPECT_THAT(takeFaults(), Not(IsEmpty()));
}

TEST_F(SavesMadeAgain, ASaveThatFailsOnlyForAMomentIsNotTold) {
    QVTableToFile::write(rich, "file");
    {
        const FullDisk disk(50'000);
        EXPECT_FALSE(QVTableToFile::write(huge, "file"));
        playFor(500ms);
    }
    // Long enough for a notice timed from the failure to appear, had the save that landed not
    // called it off.
    playFor(UnsavedProgress::kTellAfter + 1s);
    EXPECT_THAT(takeNotices(), IsEmpty());
    takeFaults();
}

TEST(UnsavedProgressReasons, EachCauseHasPlainWords) {
    // The SQLite codes go by their low byte: 10 | (4 << 8) is 1034, an extended code of the I/O
    // error 10, and gets the same words as io_error. A cause without words of its own adds the
    // system's message in brackets, and an empty code adds nothing.
    const std::pair<std::error_code, const char*> cases[] = {
        {std::make_error_code(std::errc::no_space_on_device), "no space left on the disk"},
        {std::make_error_code(std::errc::file_too_large), "no space left on the disk"},
        {std::make_error_code(std::errc::read_only_file_system), "the disk is read-only"},
        {std::make_error_code(std::errc::io_error), "the disk fails to read or write"},
        {std::make_error_code(std::errc::permission_denied), "the save folder may not be written"},
        {std::error_code(13, sqliteCategory()), "no space left on the disk"},
        {std::error_code(8, sqliteCategory()), "the disk is read-only"},
        {std::error_code(11, sqliteCategory()), "a database of the saves is damaged"},
        {std::error_code(5, sqliteCategory()), "another program holds a lock on the saves"},
        {std::error_code(10 | (4 << 8), sqliteCategory()), "the disk fails to read or write"},
        {std::make_error_code(std::errc::bad_file_descriptor),
         "the disk refuses them (Bad file descriptor)"},
        {std::error_code(), "the disk refuses them"},
    };
    for (const auto& [cause, words] : cases) {
        EXPECT_EQ(UnsavedProgress::reasonFor(cause), words) << cause.message();
    }
}

}  // namespace
}  // namespace qv
