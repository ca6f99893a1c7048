/*
 * Keeps one open database for each file and runs the mapped classes' statements on it. A table
 * remembers its file and asks the store for the connection at each statement, so a closed file is
 * opened again on demand. Errors from SQLite are rethrown with their code and a message that tells
 * opening from executing.
 */
#include "qvlibrary/persistence/mapper/SqlStore.hpp"

#include <cctype>

#include <fmt/format.h>

#include "engine/storage/SaveWriter.hpp"
#include "qvlibrary/persistence/mapper/ResultCodes.hpp"

namespace qv {

Database& SqlStore::open(const std::filesystem::path& file) {
    try {
        // The database is constructed only when the file has no entry. If that throws, no entry
        // remains and a later call tries again. Map references stay valid as other files are
        // added.
        return connections_.try_emplace(file, file).first->second;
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
    // The connection must let go of the log before its files are removed.
    if (open) open->leaveLog();
    files.writer().finish();
    files.remove(log, directory);
    files.remove(fmt::format("{}-shm", name), directory);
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
        // Only a name taken from the class has its dots replaced: "Save.Slot" gives "save_slot",
        // while a given "My.Table" gives "my.table".
        if (derived && letter == '.') letter = '_';
    }
}

Database& MappedTable::establish_connection(std::filesystem::path file) {
    file_ = std::move(file);
    return openConnection();
}

void MappedTable::close_connection() {
    auto* store = findModule<SqlStore>();
    if (store && file_) store->close(*file_);
}

Database* MappedTable::connection() const {
    return file_ ? require<SqlStore>().find(*file_) : nullptr;
}

Database& MappedTable::openConnection() const {
    if (!file_) throw std::logic_error("No connection for class " + name_);
    return require<SqlStore>().open(*file_);
}

void MappedTable::execute(const sql::Fragment& statement) const {
    // Traced before it runs, so a failing statement is heard too. Queries that call nrows directly
    // are not traced.
    callIfSet(require<SqlStore>().trace, "#", statement.text);
    nrows(statement);
}

std::vector<SqlRow> MappedTable::nrows(const sql::Fragment& statement) const {
    // Outside the try, so a failure to open keeps its own message.
    Database& database = openConnection();
    try {
        return database.query(statement.text, statement.values);
    } catch (const DatabaseError& error) {
        // Code 5 gives "exec failed: 5 - The database file is locked".
        throw DatabaseError(error.code(), fmt::format("exec failed: {} - {}", error.code(),
                                                      sql::describeResultCode(error.code())));
    }
}

std::int64_t MappedTable::getNumberOfRow(const sql::Clause& condition) const {
    const auto rows = nrows(sql::select(sql::raw("COUNT(*) AS count"), tableName(), condition));
    return rows.empty() ? 0 : std::get<std::int64_t>(rows.front().at("count"));
}

}  // namespace qv
