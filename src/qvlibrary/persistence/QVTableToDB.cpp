#include "qvlibrary/persistence/QVTableToDB.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/persistence/mapper/MappedClass.hpp"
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

std::string searchFailure(const std::string& fileName) {
    return fmt::format("QVTableToDB: Error searching for file '{}'", fileName);
}

StoredText fetch(const std::string& fileName, Directory directory) {
    if (!isMade(kSchema, directory)) return {};
    auto rows = mappedClass();
    StoredText stored;
    const Access access{directory, false, searchFailure(fileName)};
    const Outcome outcome = withConnection(rows, kSchema, access, [&] {
        if (auto row = rows.findFirst("file", fileName)) stored.text = std::move(row->content);
    });
    stored.unavailable = outcome == Outcome::failed;
    return stored;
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

    auto rows = mappedClass();
    const std::string text = toJsonText(table);
    const Access access{directory, true,
                        fmt::format("QVTableToDB: Failed to write to '{}'", fileName)};
    const Outcome outcome = withConnection(rows, kSchema, access, [&] {
        Row row = searchFirst(rows, "file", fileName, searchFailure(fileName))
                      .value_or(Row{.file = fileName});
        if (std::exchange(row.content, text) != text) rows.save(row);
    });
    return outcome == Outcome::done;
}

std::string getFilenameInDiskFor(const std::string& /*fileName*/) {
    return kSchema.dbFilename;
}

}  // namespace qv::QVTableToDB
