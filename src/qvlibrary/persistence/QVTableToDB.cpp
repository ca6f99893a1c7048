#include "qvlibrary/persistence/QVTableToDB.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"
#include "qvlibrary/persistence/tables/KeptCommits.hpp"
#include "qvlibrary/persistence/tables/QVTableToDiskCommon.hpp"
#include "qvlibrary/persistence/tables/TableGuard.hpp"

namespace qv::QVTableToDB {
namespace {

using namespace QVTableToDiskCommon;

constexpr Schema kSchema{"tables.db",
                         "CREATE TABLE IF NOT EXISTS tabletodb ("
                         "id INTEGER PRIMARY KEY, file CHAR UNIQUE NOT NULL, content CHAR)",
                         "tabletodb", "id, file, content"};

struct Row : Persistent {
    std::optional<std::int64_t> id;
    std::string file;
    std::optional<std::string> content;
};

MappedClass<Row> mappedClass() {
    return persistent<Row>("TableToDB").has_p("file", &Row::file).has_p("content", &Row::content);
}

/// What the save writer commits of a table whose commit failed: the same row, made by its name.
DueCommit commitOf(const std::string& fileName, const std::string& text) {
    return {.statements = {{kSchema.sql_create, {}},
                           {"INSERT INTO tabletodb (file, content) VALUES (?, ?) "
                            "ON CONFLICT (file) DO UPDATE SET content = excluded.content",
                            {fileName, text}}},
            .content = text};
}

constexpr KeptCommits::Store kKept{kSchema.dbFilename, commitOf};

std::string searchFailure(const std::string& fileName) {
    return fmt::format("QVTableToDB: Error searching for file '{}'", fileName);
}

/// The length of the row's text, asked of SQLite before the text itself; nothing when there is no
/// row of that name or no text in it.
std::optional<std::int64_t> storedSize(const MappedClass<Row>& rows, const std::string& fileName) {
    const auto found = rows.nrows(sql::select(sql::raw("id, typeof(content) AS kind"),
                                              kSchema.table, sql::AND({{"file", fileName}})));
    if (found.empty()) return std::nullopt;
    const SqlRow& row = found.front();
    const auto* kind = std::get_if<std::string>(&row.at("kind"));
    const auto* id = std::get_if<std::int64_t>(&row.at("id"));
    if (!id || !kind || (*kind != "text" && *kind != "blob")) return std::nullopt;
    return rows.connection()->sizeOf(kSchema.table, "content", *id);
}

FileError tooLarge(const std::string& fileName, std::int64_t size) {
    return FileError(fmt::format("the table '{}' holds {} bytes", fileName, size),
                     FileError::Step::read, std::make_error_code(std::errc::file_too_large));
}

StoredText fetch(const std::string& fileName, Directory directory) {
    if (auto text = require<KeptCommits>().find(kKept, fileName, directory)) {
        return {.text = std::move(text)};
    }
    // Opening would make the file, and nothing may be made among the resources.
    if (directory == Directory::resource && !isMade(kSchema, directory)) return {};
    auto rows = mappedClass();
    StoredText stored;
    const Access access{directory, false, searchFailure(fileName)};
    const Outcome outcome = withConnection(rows, kSchema, access, [&] {
        if (const auto size = storedSize(rows, fileName);
            size && std::cmp_greater(*size, require<TableGuard>().largestTable())) {
            stored = unreadable(tooLarge(fileName, *size));
        } else if (auto row = rows.findFirst("file", fileName)) {
            stored.text = std::move(row->content);
        }
    });
    stored.unavailable =
        stored.unavailable || outcome == Outcome::held || outcome == Outcome::failed;
    return stored;
}

/// Whether the text is in the file. One that may go in later is kept meanwhile, read in place of
/// the file's, and committed again by the save writer.
bool commit(const std::string& fileName, Directory directory, const std::string& text) {
    auto& kept = require<KeptCommits>();
    kept.replace(kKept, fileName, directory, text);
    auto rows = mappedClass();
    const Access access{directory, true,
                        fmt::format("QVTableToDB: Failed to write to '{}'", fileName)};
    const Outcome outcome = withConnection(rows, kSchema, access, [&] {
        Row row = searchFirst(rows, "file", fileName, searchFailure(fileName))
                      .value_or(Row{.file = fileName});
        row.content = text;
        rows.save(row);
    });
    switch (outcome) {
        case Outcome::done: kept.drop(kKept, fileName, directory); break;
        case Outcome::held:
        case Outcome::failed: kept.keep(kKept, fileName, directory, text); break;
        // Moved aside where it could be; one that could not holds nothing worth committing into,
        // nor can a database be opened beside a log that is no file.
        case Outcome::damaged:
        case Outcome::noLog: kept.drop(kKept, fileName, directory); break;
    }
    return outcome == Outcome::done;
}

}  // namespace

std::optional<Json> read(const std::string& fileName, Directory directory,
                         const std::optional<DefaultTable>& defaultTable) {
    auto table = require<TableGuard>().read({"QVTableToDB", fetch}, fileName, directory);
    if (table || !defaultTable) return table;

    table = read(defaultTable->filename, defaultTable->directory.value_or(Directory::documents));
    if (table) write(*table, fileName, directory);
    return table;
}

bool write(const Json& table, const std::string& fileName, Directory directory) {
    ensure(!table.is_null(), "ERROR : QVTableToDB : write - table to write is nil!");
    ensure(directory != Directory::resource, "Can't write to ResourceDirectory");
    auto& guard = require<TableGuard>();
    if (guard.ignores("QVTableToDB", fileName) || !guard.mayWrite(fileName, directory)) {
        return false;
    }

    return commit(fileName, directory, toJsonText(table));
}

std::string getFilenameInDiskFor(const std::string& /*fileName*/) {
    return kSchema.dbFilename;
}

bool savesLater(const std::string& fileName, Directory directory) {
    return require<KeptCommits>().find(kKept, fileName, directory).has_value();
}

}  // namespace qv::QVTableToDB
