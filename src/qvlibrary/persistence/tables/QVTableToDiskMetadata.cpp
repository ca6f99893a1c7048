/*
 * Records for each table's file name the module path last written for it, in one SQLite file for
 * each directory. Work on the file runs inside `withConnection`, which opens it, checks its table
 * and closes it again. A record whose commit is held or failed goes to `KeptCommits`, and
 * `usedModulePath` asks there before it opens the file.
 */
#include "qvlibrary/persistence/tables/QVTableToDiskMetadata.hpp"

#include <fmt/format.h>

#include "qvlibrary/persistence/mapper/MappedClass.hpp"
#include "qvlibrary/persistence/tables/KeptCommits.hpp"
#include "qvlibrary/persistence/tables/QVTableToDiskCommon.hpp"

namespace qv::QVTableToDiskMetadata {
namespace {

using namespace QVTableToDiskCommon;

// The column list must name the statement's columns in the same order: `checkShape` compares it
// with what SQLite reports, and a difference has the file put aside as damaged.
constexpr Schema kSchema{kDbFilename,
                         "CREATE TABLE IF NOT EXISTS qvtabletodiskmetadata ("
                         "id INTEGER PRIMARY KEY AUTOINCREMENT, filename TEXT NOT NULL UNIQUE, "
                         "usedModulePath TEXT NOT NULL)",
                         "qvtabletodiskmetadata", "id, filename, usedModulePath", true};

// The metadata is a base, so that it can be compared, exchanged and copied out without the id.
struct Row : Persistent, TableMetadata {
    std::optional<std::int64_t> id;
};

MappedClass<Row> mappedClass() {
    return persistent<Row>("QVTableToDiskMetadata")
        .has_p("filename", &Row::filename)
        .has_p("usedModulePath", &Row::usedModulePath);
}

/// What the save writer commits of a record whose commit failed: the same row, made by its name.
DueCommit commitOf(const std::string& filename, const std::string& usedModulePath) {
    // The creation statement goes first, as the database may not have the table yet. The upsert
    // relies on the UNIQUE of filename: a second commit for a name changes the path in its row
    // instead of failing.
    return {.statements = {{kSchema.sql_create, {}},
                           {"INSERT INTO qvtabletodiskmetadata (filename, usedModulePath) "
                            "VALUES (?, ?) ON CONFLICT (filename) DO UPDATE SET usedModulePath = "
                            "excluded.usedModulePath",
                            {filename, usedModulePath}}},
            .content = usedModulePath};
}

constexpr KeptCommits::Store kKept{kDbFilename, commitOf};

Access reading(const std::string& name, Directory directory) {
    return {directory, false, fmt::format("QVTableToDiskMetadata: Failed to read '{}'", name)};
}

}  // namespace

std::optional<std::string> usedModulePath(const std::string& filename, Directory directory) {
    // What is kept is newer than the row in the file, so it answers without opening the database.
    if (auto kept = require<KeptCommits>().find(kKept, filename, directory)) return kept;
    auto rows = mappedClass();
    std::optional<std::string> path;
    withConnection(rows, kSchema, reading(filename, directory), [&] {
        if (const auto row = rows.findFirst("filename", filename)) path = row->usedModulePath;
    });
    // Empty when there is no row and also when the read failed; the caller cannot tell the two
    // apart.
    return path;
}

void record(const TableMetadata& metadata, Directory directory) {
    auto& kept = require<KeptCommits>();
    // Comes before the attempt: with path A kept and B recorded now, the save writer already holds
    // B while this commit is under way, and cannot put A over it.
    kept.replace(kKept, metadata.filename, directory, metadata.usedModulePath);
    auto rows = mappedClass();
    const Access access{
        directory, true,
        fmt::format("QVTableToDiskMetadata: Failed to write to '{}'", metadata.filename)};
    const Outcome outcome = withConnection(rows, kSchema, access, [&] {
        Row row = searchFirst(rows, "filename", metadata.filename,
                              reading(metadata.filename, directory).failure)
                      .value_or(Row{});
        TableMetadata& stored = row;
        // The exchange hands back the old metadata, so an unchanged row is not saved again. Only
        // the base part is replaced, and a row that was found keeps its id.
        if (std::exchange(stored, metadata) != metadata) rows.save(row);
    });
    // A record that failed is committed again by the save writer, as a table is.
    if (outcome == Outcome::held || outcome == Outcome::failed) {
        kept.keep(kKept, metadata.filename, directory, metadata.usedModulePath);
    } else {
        kept.drop(kKept, metadata.filename, directory);
    }
}

std::optional<std::vector<TableMetadata>> all(Directory directory) {
    auto rows = mappedClass();
    std::optional<std::vector<TableMetadata>> list;
    withConnection(rows, kSchema, reading(kDbFilename, directory), [&] {
        const auto found = rows.find();
        // Set only after the search went through, so an empty table gives an empty list and a
        // failed read gives nothing.
        list.emplace(found.begin(), found.end());
    });
    return list;
}

}  // namespace qv::QVTableToDiskMetadata
