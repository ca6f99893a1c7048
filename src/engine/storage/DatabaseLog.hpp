#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <sys/types.h>

struct sqlite3;

namespace engine {

class Disk;
class GameCommits;

/// One database's write-ahead log as the save writer keeps it. A commit stays once the log that
/// holds it is flushed, which the writer does through a descriptor of its own; copying the log
/// into the database is housekeeping, done once the log has grown large, that waits for no
/// reader. The game's connections would flush the start of the log over an older one, so the log
/// starts again only while the game waits anyway: a reader of the writer's own holds on to it
/// while it is copied in, and at a suspend or an exit the writer starts it again itself.
class DatabaseLog {
public:
    /// Whether the log was flushed, and whether its folder must be flushed for its name.
    struct Flushed {
        bool done = false;  ///< False while another connection writes: a rewrite waits for it.
        bool newName = false;
    };

    /// Opens the writer's connection. Throws a `FileError` that names the database.
    DatabaseLog(Disk& disk, const GameCommits& gameCommits, std::filesystem::path database);

    /// Closes the writer's connections. After `letGo` in time the last connection to close copies
    /// the log in and removes it; otherwise the log stays, on the disk, for the next launch.
    ~DatabaseLog();
    DatabaseLog(const DatabaseLog&) = delete;
    DatabaseLog& operator=(const DatabaseLog&) = delete;

    /// Makes the commits in the log stay. Bytes whose flush failed are not trusted to a later
    /// flush, which may report success without writing them: they are written again first, and
    /// so is the database's own file. Throws a `FileError`.
    Flushed flush();

    /// The bytes of the log and of the database may be those of a flush that failed before this
    /// was made: they are written again before the next flush.
    void distrust() { distrusted_ = true; }

    /// Copies the log into the database once its commits have grown by `kCopyAt` since the last
    /// copy.
    void copyWhenLarge();

    /// Lets go of the log. In time, a large log is copied in and started again, and one copied in
    /// whole gets a first commit of the writer's, so that the game's next commit appends to it.
    void letGo(bool inTime);

    const std::filesystem::path& database() const { return database_; }

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    Connection open(std::string_view step) const;
    std::string journalMode() const;
    void openLog();
    void closeLog();
    void flushDatabaseFile();
    /// False when another connection is writing.
    bool rewriteLog();
    /// The bytes of the log or of the database, taken from the system and written again.
    void rewrite(int descriptor, const std::filesystem::path& file) const;
    void copy();
    off_t logSize() const;
    off_t frameSize();
    void holdReader();
    void startAgain();
    [[noreturn]] void fail(std::string_view step, sqlite3* connection) const;

    Disk& disk_;
    const GameCommits& gameCommits_;
    std::filesystem::path database_;
    std::filesystem::path log_;
    Connection connection_;
    /// Reads an older snapshot, so that a game's commit appends to the copied log.
    Connection reader_;
    int descriptor_ = -1;
    ino_t inode_ = 0;
    off_t copiedAt_ = 0;
    int copiedFrames_ = 0;
    int pageSize_ = 0;
    bool copiedWhole_ = false;
    bool logTrusted_ = true;
    bool databaseFlushed_ = false;
    /// The log's name, and the database's, are not yet flushed in their folder.
    bool newName_ = false;
    bool databaseTrusted_ = true;
    bool distrusted_ = false;
};

}  // namespace engine
