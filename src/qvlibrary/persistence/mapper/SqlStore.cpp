#include "qvlibrary/persistence/mapper/SqlStore.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/persistence/mapper/ResultCodes.hpp"

namespace qv {

Database& SqlStore::open(const std::filesystem::path& file) {
    try {
        // The game's thread waits for no other program's lock: what fails for one is done again
        // later. The save writer holds a database for a moment now and then.
        return connections_.try_emplace(file, file, 250ms, Database::Patience::theWriterAlone)
            .first->second;
    } catch (const DatabaseError& error) {
        throw DatabaseError(error.code(),
                            fmt::format("Failed to establish_connection: Code: {}, Message: {}",
                                        error.code(), error.what()));
    }
}

void dropLog(std::string_view name, Directory directory) {
    const auto& files = require<Files>();
    const std::string log = fmt::format("{}-wal", name);
    Database* open = require<SqlStore>().find(files.path(name, directory));
    if (!open && !files.exists(log, directory)) return;
    if (open) open->leaveLog();
    auto& writer = files.writer();
    const auto folder = std::filesystem::absolute(files.path(name, directory)).parent_path();
    writer.finish(SaveWriter::kAtSuspend);
    files.remove(log, directory);
    files.remove(fmt::format("{}-shm", name), directory);
    // The old log's name is gone from the disk before the new file takes the database's: a cut
    // that kept the one and not the other would play the old log into the new file.
    writer.flushFolder(folder);
    const auto pending = writer.finish(SaveWriter::kAtSuspend);
    if (std::ranges::find(pending, folder) != pending.end()) {
        throw FileError(fmt::format("{}: the removal of its log is not on the disk yet", name),
                        FileError::Step::flush);
    }
}

int SqlStore::close(const std::filesystem::path& file) {
    const auto found = connections_.find(file);
    if (found == connections_.end()) return 0;
    const int result = found->second.close();
    connections_.erase(found);
    return result;
}

Database* SqlStore::find(const std::filesystem::path& file) {
    const auto found = connections_.find(file);
    return found == connections_.end() ? nullptr : &found->second;
}

MappedTable::MappedTable(std::string name, Options options)
    : name_(std::move(name)), options_(std::move(options)) {
    std::string& table = options_.table_name;
    const bool derived = table.empty();
    if (derived) table = name_;
    for (char& letter : table) {
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        if (derived && letter == '.') letter = '_';
    }
}

Database& MappedTable::establish_connection(std::filesystem::path file) {
    file_ = std::move(file);
    return openConnection();
}

int MappedTable::close_connection() {
    auto* store = findModule<SqlStore>();
    return store && file_ ? store->close(*file_) : 0;
}

Database* MappedTable::connection() const {
    return file_ ? require<SqlStore>().find(*file_) : nullptr;
}

Database& MappedTable::openConnection() const {
    if (!file_) throw std::logic_error("No connection for class " + name_);
    return require<SqlStore>().open(*file_);
}

void MappedTable::execute(const sql::Fragment& statement) const {
    callIfSet(require<SqlStore>().trace, "#", statement.text);
    nrows(statement);
}

namespace {

DatabaseError execFailed(const DatabaseError& error) {
    return {error.code(), fmt::format("exec failed: {} - {}", error.code(),
                                      sql::describeResultCode(error.code()))};
}

}  // namespace

std::vector<SqlRow> MappedTable::nrows(const sql::Fragment& statement) const {
    Database& database = openConnection();
    try {
        return database.query(statement.text, statement.values);
    } catch (const DatabaseError& error) {
        throw execFailed(error);
    }
}

void MappedTable::transaction(const Action& work) const {
    Database& database = openConnection();
    try {
        database.transaction(work);
    } catch (const DatabaseError& error) {
        throw execFailed(error);
    }
}

std::int64_t MappedTable::getNumberOfRow(const sql::Clause& condition) const {
    const auto rows = nrows(sql::select(sql::raw("COUNT(*) AS count"), tableName(), condition));
    return rows.empty() ? 0 : std::get<std::int64_t>(rows.front().at("count"));
}

}  // namespace qv
