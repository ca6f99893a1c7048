#include "engine/storage/DamageCheck.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sqlite3.h>
#include <unistd.h>

#include "engine/storage/DatabaseDescriptors.hpp"
#include "engine/storage/KeptWrites.hpp"

namespace engine {
namespace {

namespace fs = std::filesystem;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

/// Through the game's file system, whose index of the log is readied for SQLite's writes.
Connection openWithoutWaiting(const fs::path& database) {
    sqlite3* opened = nullptr;
    sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READWRITE, KeptWrites::install());
    Connection connection(opened, sqlite3_close_v2);
    // The copy would keep nothing of a checkpoint at its close.
    if (opened) sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return connection;
}

bool isDamage(int result) {
    return (result & 0xff) == SQLITE_CORRUPT || (result & 0xff) == SQLITE_NOTADB;
}

/// A folder of its own, removed with what it holds.
class CopyFolder {
public:
    CopyFolder() {
        std::string name = (fs::temp_directory_path() / "database-check-XXXXXX").string();
        if (mkdtemp(name.data())) path_ = name;
    }
    ~CopyFolder() {
        std::error_code ignored;
        if (path_) fs::remove_all(*path_, ignored);
    }
    CopyFolder(const CopyFolder&) = delete;
    CopyFolder& operator=(const CopyFolder&) = delete;

    const std::optional<fs::path>& path() const { return path_; }

private:
    std::optional<fs::path> path_;
};

/// False when the file is there and cannot be copied whole.
bool copyIfThere(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    if (!in) return !fs::exists(from);
    std::ofstream out(to, std::ios::binary);
    // Nothing to copy, as in a log that is begun, would count as a failure of the stream.
    if (in.peek() != std::ifstream::traits_type::eof()) out << in.rdbuf();
    return !in.bad() && out.flush().good();
}

/// The database is read through the process's own descriptor of it, as closing another would let
/// go of the game's locks on it; one that cannot be opened so is copied as any file.
bool copyDatabaseIfThere(const fs::path& from, const fs::path& to) {
    const int descriptor = DatabaseDescriptors::of(from);
    if (descriptor < 0) return copyIfThere(from, to);
    std::ofstream out(to, std::ios::binary);
    std::string block(std::size_t{1} << 16, '\0');
    for (off_t at = 0;;) {
        const ssize_t got = pread(descriptor, block.data(), block.size(), at);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) break;
        out.write(block.data(), got);
        at += got;
    }
    return out.flush().good();
}

Soundness check(const fs::path& copy) {
    const Connection connection = openWithoutWaiting(copy);
    if (!connection) return Soundness::unknown;
    sqlite3_stmt* prepared = nullptr;
    int result =
        sqlite3_prepare_v2(connection.get(), "PRAGMA integrity_check", -1, &prepared, nullptr);
    bool whole = true;
    while (result == SQLITE_OK || result == SQLITE_ROW) {
        result = sqlite3_step(prepared);
        if (result != SQLITE_ROW) break;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        whole = whole && text && std::string_view(text) == "ok";
    }
    sqlite3_finalize(prepared);
    if (isDamage(result)) return Soundness::damaged;
    if (result != SQLITE_DONE) return Soundness::unknown;
    return whole ? Soundness::sound : Soundness::damaged;
}

}  // namespace

bool isNoFile(const fs::path& file) {
    std::error_code unknown;
    const fs::file_status status = fs::status(file, unknown);
    return fs::exists(status) && !fs::is_regular_file(status);
}

Soundness soundnessOf(const fs::path& database) {
    const std::string log = "-wal";
    if (isNoFile(database) || isNoFile(database.string() + log)) return Soundness::damaged;
    // While it reads, the log only grows, and a copy of the database then has nothing in it that
    // the log does not bring again. A file that SQLite cannot read at all is copied without it.
    const Connection reader = openWithoutWaiting(database);
    if (reader) {
        sqlite3_busy_timeout(reader.get(), 0);
        sqlite3_exec(reader.get(), "BEGIN; SELECT 1 FROM sqlite_schema LIMIT 1", nullptr, nullptr,
                     nullptr);
    }
    const CopyFolder folder;
    if (!folder.path()) return Soundness::unknown;
    const fs::path copy = *folder.path() / database.filename();
    if (!copyIfThere(database.string() + log, copy.string() + log) ||
        !copyDatabaseIfThere(database, copy)) {
        return Soundness::unknown;
    }
    return check(copy);
}

}  // namespace engine
