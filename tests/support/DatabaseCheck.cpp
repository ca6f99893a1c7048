/*
 * Copies the folder, opens the .db files in the copy and lets SQLite check them, then lists those
 * whose answer is not a lone "ok". The copy matters because the opening is for writing and may
 * work the log into the database.
 */
#include "support/DatabaseCheck.hpp"

#include <memory>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sqlite3.h>

#include "support/TemporaryFolder.hpp"

namespace support {

namespace fs = std::filesystem;

namespace {

/// SQLite's messages, or its "ok".
std::vector<std::string> checked(const fs::path& database) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(database.c_str(), &opened, SQLITE_OPEN_READWRITE, nullptr);
    // Owned before the result is looked at, because SQLite can hand out a connection even when
    // opening fails, and that one holds the message and still has to be closed.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close_v2);
    if (result != SQLITE_OK) return {sqlite3_errmsg(opened)};
    std::vector<std::string> found;
    const auto note = [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    if (sqlite3_exec(opened, "PRAGMA integrity_check", note, &found, nullptr) != SQLITE_OK) {
        found.emplace_back(sqlite3_errmsg(opened));
    }
    return found;
}

}  // namespace

std::vector<std::string> unsoundDatabases(const fs::path& folder) {
    const TemporaryFolder copy;
    fs::copy(folder, copy.path(), fs::copy_options::recursive);
    std::vector<std::string> unsound;
    for (const auto& entry : fs::recursive_directory_iterator(copy.path())) {
        const fs::path& file = entry.path();
        if (!entry.is_regular_file() || file.extension() != ".db") continue;
        // An empty one without a log is made anew when it is opened.
        if (entry.file_size() == 0 && !fs::exists(fs::path(file) += "-wal")) continue;
        const auto found = checked(file);
        // An "ok" followed by an error has two entries and so counts as unsound too.
        if (found != std::vector<std::string>{"ok"}) {
            unsound.push_back(fmt::format("{}: {}", file.lexically_relative(copy.path()).string(),
                                          fmt::join(found, "; ")));
        }
    }
    return unsound;
}

}  // namespace support
