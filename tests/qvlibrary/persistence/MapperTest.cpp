/*
 * Maps two structs to tables in a real SQLite database and checks saving, finding, SQL building,
 * error texts and relations. SetUp connects both mappers to the same path before it creates the
 * tables, and they share that connection: closing it through one closes it for the other. Later
 * tests rely on the table's constraints as well as on the mapper.
 */
#include "qvlibrary/persistence/PersistenceTest.hpp"
#include "qvlibrary/persistence/QVDB.hpp"
#include "qvlibrary/persistence/mapper/Relations.hpp"

namespace qv {
namespace {

struct Shelf : Persistent {
    // Left empty for the database to number on insert; save() then fills it in.
    std::optional<std::int64_t> id;
    std::optional<std::string> label;
    bool open = false;
    double width = 0;
    Json tags;
};

struct Book : Persistent {
    // A text key that the caller supplies, unlike the shelf's number.
    std::optional<std::string> id;
    std::optional<std::int64_t> shelf;
};

class Mapper : public PersistenceTest {
protected:
    void SetUp() override {
        PersistenceTest::SetUp();
        shelves.establish_connection(QVDB::path());
        books.establish_connection(QVDB::path());
        // The class name "Home.Shelf" becomes home_shelf here and home_shelf_id in the books
        // table. An unset label takes the default 'plain', and UNIQUE allows that only once.
        shelves.execute(
            sql::raw("CREATE TABLE home_shelf (id INTEGER PRIMARY KEY, "
                     "label TEXT UNIQUE DEFAULT 'plain', open, width, tags)"));
        books.execute(sql::raw("CREATE TABLE books (id TEXT PRIMARY KEY, home_shelf_id)"));
    }

    MappedClass<Shelf> shelves = persistent<Shelf>("Home.Shelf")
                                     .has_p("label", &Shelf::label)
                                     .has_p("open", &Shelf::open)
                                     .has_p("width", &Shelf::width)
                                     .has_p("tags", &Shelf::tags);
    // The table is created as "books", which matches because SQLite ignores case in table names.
    MappedClass<Book, std::string> books = persistent<Book>("Book", {.table_name = "Books"});
};

TEST_F(Mapper, InsertsOnceThenUpdatesAndReadsEveryTypeBack) {
    Shelf shelf{.open = true, .width = 0.5, .tags = Json::array({"a", 1})};
    EXPECT_EQ(shelves.save(shelf), 1);
    shelf.width = 2.25;
    shelves.save(shelf);
    const SqlRow stored = shelves.nrows(sql::raw("SELECT open, tags FROM home_shelf")).at(0);
    // Booleans are stored as the words true and false, and JSON as compact text.
    EXPECT_EQ(stored, (SqlRow{{"open", "true"}, {"tags", R"(["a",1])"}}));

    shelves.close_connection();
    EXPECT_EQ(books.connection(), nullptr);
    // The lookup opens the closed connection again by itself.
    Shelf found = shelves.find(1).value();
    EXPECT_EQ(std::tie(found.label, found.open, found.width, found.tags),
              std::tuple("plain", true, 2.25, shelf.tags));
    // An object that was found counts as stored, so saving it updates its row and the count stays
    // 1.
    shelves.save(found);
    EXPECT_EQ(shelves.getNumberOfRow(), 1);
    shelves.remove(found);
    EXPECT_THAT(shelves.find(), IsEmpty());
}

TEST_F(Mapper, AValueIsNeverReadAsSql) {
    for (const std::string label : {"(SELECT 'x')", "' OR '1'='1", "x'); DROP TABLE books; --"}) {
        const Shelf made = shelves.create(Shelf{.label = label});
        EXPECT_EQ(shelves.findFirst("label", label).value().id, made.id);
        EXPECT_EQ(shelves.getNumberOfRow(sql::AND({{"label", label}, {"open", "false"}})), 1);
    }
    // Taken as an expression, "(label)" would equal the column in each row and match all three.
    EXPECT_THAT(shelves.find_by("label", "(label)"), IsEmpty());

    // The loop made rows 1 to 3, so the highest id below 3 is 2.
    const auto last = sql::subselect(sql::raw("MAX(id)"), "home_shelf", sql::raw("id < ?", {3}));
    EXPECT_EQ(shelves.findWhere(sql::raw("id = ") += last).at(0).id, 2);
}

TEST_F(Mapper, FailuresSayWhatWentWrong) {
    const auto says = [](const char* text) {
        return testing::ThrowsMessage<std::exception>(HasSubstr(text));
    };
    // Both shelves fall back to the label 'plain', so the second insert breaks the UNIQUE rule.
    EXPECT_THAT([&] { shelves.create(std::vector<Shelf>(2)); },
                says("exec failed: 19 - Abort due to constraint violation"));
    EXPECT_THAT([&] { shelves.find_by("label", std::optional<std::string>()); },
                says("Cannot find without a value"));
    // The connection belongs to the mapper and not to the struct, so a fresh mapper for Book has
    // none.
    EXPECT_THAT([] { persistent<Book>("Book").find(); }, says("No connection for class Book"));
    EXPECT_THAT([&] { books.establish_connection(pathOf("no/folder.db")); },
                says("Failed to establish_connection: Code: 14"));
}

TEST_F(Mapper, SubObjectsAreSavedAfterTheirOwnerAndReferBackToIt) {
    const auto shelfOf = has_one(books, shelves, &Book::shelf);
    const auto booksOf = has_many(shelfOf);
    Shelf shelf;
    // The shelf has no id yet for the books to refer to, so they wait in memory until it is saved.
    // The second save must not insert them again.
    booksOf.set(shelf, {Book{.id = "a"}, Book{.id = "b"}});
    EXPECT_EQ(books.getNumberOfRow(), 0);
    shelves.save(shelf);
    shelves.save(shelf);
    EXPECT_EQ(booksOf.get(shelf).size(), 2);

    Book loose = books.create(Book{.id = "c"});
    EXPECT_FALSE(shelfOf.get(loose));
    // Setting the owner changes only the object in memory; the save that follows stores the
    // reference.
    shelfOf.set(loose, shelf);
    EXPECT_EQ(books.save(loose), "c");
    EXPECT_EQ(shelfOf.get(books.find("c").value()).value().id, shelf.id);
}

}  // namespace
}  // namespace qv
