#include "qvlibrary/persistence/tables/QVTableToDiskMetadata.hpp"

#include <map>
#include <utility>

#include <fmt/format.h>
#include <sys/stat.h>

#include "qvlibrary/persistence/mapper/MappedClass.hpp"
#include "qvlibrary/persistence/tables/KeptCommits.hpp"
#include "qvlibrary/persistence/tables/QVTableToDiskCommon.hpp"

namespace qv::QVTableToDiskMetadata {
namespace {

using namespace QVTableToDiskCommon;

constexpr Schema kSchema{kDbFilename,
                         "CREATE TABLE IF NOT EXISTS qvtabletodiskmetadata ("
                         "id INTEGER PRIMARY KEY AUTOINCREMENT, filename TEXT NOT NULL UNIQUE, "
                         "usedModulePath TEXT NOT NULL)",
                         "qvtabletodiskmetadata", "id, filename, usedModulePath", true};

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

/// Which file a database is, told apart from one put in its place since, as when it was kept
/// aside as damaged or replaced by a restore.
using FileIdentity = std::pair<dev_t, ino_t>;

std::optional<FileIdentity> identityOf(Directory directory) {
    struct stat status {};
    if (stat(require<Files>().placeOf(kDbFilename, directory).c_str(), &status) != 0) {
        return std::nullopt;
    }
    return FileIdentity{status.st_dev, status.st_ino};
}

/// What this run read or committed of each record, and in which file. Nothing but `record`
/// changes a record in its file, so one that the same file holds need not be read or committed
/// again: a table is saved each time it changes, and its record, which changes seldom, is then
/// in the file already.
class KnownRecords {
public:
    std::optional<std::string> find(const std::string& filename, Directory directory) const {
        const auto found = known_.find({directory, filename});
        if (found == known_.end() || identityOf(directory) != found->second.file) {
            return std::nullopt;
        }
        return found->second.usedModulePath;
    }

    void note(const std::string& filename, Directory directory, std::string usedModulePath) {
        if (const auto file = identityOf(directory)) {
            known_.insert_or_assign({directory, filename}, Known{std::move(usedModulePath), *file});
        }
    }

    void forget(const std::string& filename, Directory directory) {
        known_.erase({directory, filename});
    }

private:
    struct Known {
        std::string usedModulePath;
        FileIdentity file;
    };
    std::map<std::pair<Directory, std::string>, Known> known_;
};

}  // namespace

std::optional<std::string> usedModulePath(const std::string& filename, Directory directory) {
    if (auto kept = require<KeptCommits>().find(kKept, filename, directory)) return kept;
    auto& known = require<KnownRecords>();
    if (auto path = known.find(filename, directory)) return path;
    if (!isMade(kSchema, directory)) return std::nullopt;
    auto rows = mappedClass();
    std::optional<std::string> path;
    const Outcome outcome = withConnection(rows, kSchema, reading(filename, directory), [&] {
        if (const auto row = rows.findFirst("filename", filename)) path = row->usedModulePath;
    });
    if (outcome == Outcome::done && path) known.note(filename, directory, *path);
    return path;
}

void record(const TableMetadata& metadata, Directory directory) {
    auto& known = require<KnownRecords>();
    if (known.find(metadata.filename, directory) == metadata.usedModulePath) return;
    known.forget(metadata.filename, directory);
    auto& kept = require<KeptCommits>();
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
        if (std::exchange(stored, metadata) != metadata) rows.save(row);
    });
    // A record that failed is committed again by the save writer, as a table is.
    if (outcome == Outcome::held || outcome == Outcome::failed) {
        kept.keep(kKept, metadata.filename, directory, metadata.usedModulePath);
    } else {
        kept.drop(kKept, metadata.filename, directory);
    }
    if (outcome == Outcome::done) known.note(metadata.filename, directory, metadata.usedModulePath);
}

std::optional<std::vector<TableMetadata>> all(Directory directory) {
    auto rows = mappedClass();
    std::optional<std::vector<TableMetadata>> list;
    withConnection(rows, kSchema, reading(kDbFilename, directory), [&] {
        const auto found = rows.find();
        list.emplace(found.begin(), found.end());
    });
    return list;
}

}  // namespace qv::QVTableToDiskMetadata
