/*
 * Runs SQL against a real database file in a temporary folder that each test gets anew. The
 * fixture makes the one-column table `notes` before a test body starts, and its helpers fill it,
 * read it back and turn a thrown DatabaseError into its kind.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/storage/Database.hpp"
#include "support/TemporaryFolder.hpp"

namespace engine {
namespace {

class DatabaseTest : public testing::Test {
protected:
    DatabaseTest() { database.execute("CREATE TABLE notes (value)"); }

    void insert(SqlValue value) { database.execute("INSERT INTO notes VALUES (?)", {value}); }

    SqlValues stored() {
        SqlValues values;
        for (const SqlRow& row : database.query("SELECT value FROM notes")) {
            values.push_back(row.at("value"));
        }
        return values;
    }

    static std::optional<DatabaseError::Kind> failureOf(const Action& work) {
        try {
            work();
        } catch (const DatabaseError& error) {
            return error.kind();
        }
        return std::nullopt;
    }

    // Declared before the database, whose path comes from it; members go in reverse order, so the
    // database is destroyed first.
    support::TemporaryFolder folder;
    Database database{folder.path() / "test.db", 1ms};
};

TEST_F(DatabaseTest, BoundValuesComeBackAsTheyWent) {
    const SqlValues values = {{}, std::int64_t{1} << 60,      0.25,
                              "", "'); DROP TABLE notes; --", std::string("a\0b", 3)};
    for (const SqlValue& value : values) {
        insert(value);
    }
    EXPECT_EQ(stored(), values);
    // Six values went into a fresh table, so the last id is 6.
    EXPECT_EQ(database.lastInsertId(), 6);
    EXPECT_EQ(database.execute("DELETE FROM notes WHERE value = ?", {0.25}), 1);
}

TEST_F(DatabaseTest, RefusesWhatIsNotOneSoundStatement) {
    for (const char* sql : {"SELECT 1; DROP TABLE notes", "SELECT ?", "", "SELEKT",
                            "SELECT \"missing\" FROM notes"}) {
        EXPECT_THROW(database.query(sql), DatabaseError) << sql;
    }
    database.execute("CREATE TABLE " + sqlName("odd \" name") + " (a);");
}

TEST_F(DatabaseTest, ATransactionThatThrowsKeepsNothing) {
    const auto failAfterInsert = [&] {
        insert("lost");
        throw std::logic_error("stop");
    };
    EXPECT_THROW(database.transaction(failAfterInsert), std::logic_error);
    database.transaction([&] {
        insert("kept");
        // The inner failure is caught within the outer work, so only the inner insert is undone.
        EXPECT_THROW(database.transaction(failAfterInsert), std::logic_error);
    });
    EXPECT_EQ(stored(), SqlValues{"kept"});
}

TEST_F(DatabaseTest, TellsALockedFileFromADamagedOne) {
    Database other(folder.path() / "test.db");
    // This lock lasts while `other` lives, to the end of the test.
    other.execute("BEGIN EXCLUSIVE");
    EXPECT_EQ(failureOf([&] { stored(); }), DatabaseError::Kind::busy);

    // 2000 letters are no database header, so the first statement fails as damaged.
    std::ofstream(folder.path() / "junk.db") << std::string(2000, 'x');
    EXPECT_EQ(failureOf([&] { Database(folder.path() / "junk.db").execute("CREATE TABLE t (a)"); }),
              DatabaseError::Kind::damaged);
}

}  // namespace
}  // namespace engine
