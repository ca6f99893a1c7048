#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "engine/storage/Files.hpp"
#include "qvlibrary/persistence/mapper/Sql.hpp"

namespace qv {

/// The mapper's connections: at most one for each file, shared by the classes that use the file.
class SqlStore {
public:
    /// Hears "#" and the text of every statement that is executed.
    std::function<void(std::string_view mark, std::string_view statement)> trace;

    /// Opens the file unless it is open already.
    Database& open(const std::filesystem::path& file);
    Database* find(const std::filesystem::path& file);
    /// SQLite's result code of closing the file's connection, or OK when it had none.
    int close(const std::filesystem::path& file);

private:
    std::map<std::filesystem::path, Database> connections_;
};

/// For a database that is about to be replaced: an open connection leaves the write-ahead log, and
/// a log that a closed one left is removed, or it would be played into the new file at its next
/// opening; the folder is flushed then. Throws a `FileError` or a `DatabaseError`, also when the
/// writer cannot bring that to the disk within a suspend's wait.
void dropLog(std::string_view name, Directory directory);

/// What all mapped classes have in common: a table and a connection to its file. Whatever fails in
/// SQLite throws a `DatabaseError`.
class MappedTable {
public:
    struct Options {
        std::string primary_key = "id";

        /// The class's name unless it is given; dots become underscores, and all is lower case.
        std::string table_name;
    };

    MappedTable(std::string name, Options options);

    const std::string& name() const { return name_; }
    const std::string& tableName() const { return options_.table_name; }
    const std::string& primaryKey() const { return options_.primary_key; }

    Database& establish_connection(std::filesystem::path file);

    /// The class remembers its file, and its next statement opens it again. Gives SQLite's result
    /// code of the closing, or OK when there was no connection.
    int close_connection();

    /// Null while the file is closed.
    Database* connection() const;

    void execute(const sql::Fragment& statement) const;

    /// Keeps all that `work` does, or nothing of it; a failure of its own ends as a statement's.
    void transaction(const Action& work) const;
    std::vector<SqlRow> nrows(const sql::Fragment& statement) const;
    std::int64_t getNumberOfRow(const sql::Clause& condition = {}) const;

protected:
    Database& openConnection() const;

private:
    std::string name_;
    Options options_;
    std::optional<std::filesystem::path> file_;
};

}  // namespace qv
