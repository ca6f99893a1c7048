#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include <sys/types.h>

#include "engine/base/Random.hpp"
#include "engine/storage/Disk.hpp"
#include "support/DiskFile.hpp"

namespace support {

/// A disk under a data folder that a test can cut the power of, as harsh as a real one without a
/// journal. Of each file it keeps what `DiskFile` says; of each folder, the names at its last flush
/// and, of each name changed since, the old or the new one: a file made, renamed or removed since
/// may or may not stay, and a rename goes as one. A flush may fail as on Linux, and what it covers
/// is what the file or folder held at its start. The save writer flushes through it as its disk,
/// and SQLite through a file system of its own over the default one, which shows it each write,
/// for as long as it exists. Nothing is flushed for real.
class PowerCut : public engine::Disk {
public:
    using Clock = std::chrono::steady_clock;

    struct Options {
        /// How long each flush takes, as on a disk that something else keeps busy.
        std::chrono::milliseconds flushTime{0};
        /// Of a hundred flushes of files, how many fail.
        int failingPercent = 0;
        /// Of what the cut leaves, and of the flushes that fail.
        std::uint64_t seed = 1;
        /// After a flush that fails, the system drops the file's pages, as under memory pressure:
        /// a read then gives what the disk holds, old bytes or zeros.
        bool dropsFailedPages = false;
    };

    /// A file, told apart from a later one that is given the number of a removed one by the
    /// moment it was made.
    struct Identity {
        ino_t inode = 0;
        std::int64_t born = 0;
        auto operator<=>(const Identity&) const = default;
    };

    /// Of an open file when the path is empty.
    static std::optional<Identity> identify(int descriptor, const char* path);

    /// What the folder holds now is taken to be on the disk.
    PowerCut(std::filesystem::path folder, Options options);
    ~PowerCut() override;
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    void flush(int descriptor, const std::filesystem::path& file) override;
    /// Bytes written again are written since the last flush, even where they are the same.
    void writeAgain(int descriptor, const std::filesystem::path& file) override;
    void writeAt(int descriptor, const std::filesystem::path& file, off_t offset,
                 std::string_view bytes) override;
    void flushFolder(const std::filesystem::path& folder) override;

    /// Cuts the power now, unless it was cut, and makes a folder hold what the cut left.
    void cut(const std::filesystem::path& target);

    /// Cuts the power inside the next restart of a database's log that held two commits or more:
    /// after SQLite wrote it again from its beginning, as the log is next flushed. With the new
    /// start not on the disk, the old frames of the first commit alone may be taken for the log
    /// and copied over a database that holds the second.
    void cutInLogRestart(std::filesystem::path target);

    std::optional<Clock::time_point> cutAt() const;
    bool cutInRestart() const;

    int flushes() const;

    /// The flushes of files that failed before the cut.
    int failures() const;

    /// Whether a file lies in the folder.
    bool holds(const std::filesystem::path& file) const;

    /// What a write of SQLite's was to a database's log.
    enum class InLog {
        nothing,
        start,  ///< Its header, at its beginning.
        frame,
        commit,  ///< The header of a commit's last frame.
    };

    /// A write that SQLite made: the sectors that it touched, from the first, as they were after
    /// it, and the file's size before and after.
    void wrote(const Identity& file, std::size_t firstSector, std::string_view sectors,
               std::uint64_t sizeBefore, std::uint64_t size, InLog inLog);
    void truncated(const Identity& file, std::uint64_t size);

    /// Held while a file is written or truncated: the system drops a failed flush's pages between
    /// two writes, never during one.
    [[nodiscard]] std::unique_lock<std::mutex> holdWrites() const {
        return std::unique_lock(writes_);
    }

    /// A file that SQLite opened through its file system, which shows its reads here: the pages of
    /// it that a failed flush drops read as the disk holds them, with no write that another could
    /// see, until they are written again.
    void openedBySqlite(const Identity& file);

    /// Puts the dropped pages of the file into bytes read from it at the offset.
    void readDropped(const Identity& file, char* bytes, std::size_t size,
                     std::uint64_t offset) const;

    /// Before a write from `from` to `to`: the dropped pages that it touches, each at its offset,
    /// which the system reads in from the disk first; they are no longer dropped. A truncation
    /// takes those past the file's new end.
    std::map<std::uint64_t, std::string> takeDropped(const Identity& file, std::uint64_t from,
                                                     std::uint64_t to);

    /// Flushes a file that holds what `read` gives at the start, and gives the error when the
    /// flush fails; `drop` then puts what the disk holds in place of the file's bytes, if pages
    /// are dropped, unless SQLite opened it.
    std::error_code flushBytes(const Identity& file, const std::function<std::string()>& read,
                               const std::function<void(const std::string&)>& drop);

private:
    struct Name {
        Identity file;
        bool folder = false;
        bool operator==(const Name& other) const {
            return folder == other.folder && (folder || file == other.file);
        }
    };
    using Names = std::map<std::string, Name>;
    using Tree = std::map<std::filesystem::path, Names>;

    struct Flushed {
        Names names;
        std::uint64_t order = 0;
    };

    /// A name as a folder's last flush left it and as it is now.
    struct Sides {
        std::optional<Name> flushed;
        std::optional<Name> current;
    };

    static Names namesIn(const std::filesystem::path& folder);
    std::map<std::string, Sides> namesAt(const std::filesystem::path& folder,
                                         const Tree& now) const;
    /// Every folder's names at one moment, while the writer may still rename.
    Tree treeNow() const;

    void cutLocked(const std::filesystem::path& target);
    void leave(const std::filesystem::path& folder, const std::filesystem::path& target,
               const Tree& now, const std::map<std::filesystem::path, bool>& stays,
               const std::map<Identity, std::filesystem::path>& places);
    std::map<std::filesystem::path, bool> changesThatStay(const Tree& now);

    const std::filesystem::path folder_;
    const Options options_;
    mutable std::mutex mutex_;
    mutable std::mutex writes_;
    mutable std::mutex droppedMutex_;
    std::set<Identity> sqliteFiles_;
    std::map<Identity, std::map<std::uint64_t, std::string>> dropped_;  ///< Pages by offset.
    engine::Random random_;
    std::map<Identity, DiskFile> files_;
    std::map<std::filesystem::path, Flushed> folders_;
    std::uint64_t folderFlushes_ = 0;
    int flushes_ = 0;
    int failures_ = 0;

    std::optional<std::filesystem::path> aim_;
    std::map<Identity, int> commitsInLog_;
    std::optional<Identity> restarting_;
    std::optional<Clock::time_point> cutAt_;
    bool cutInRestart_ = false;
};

}  // namespace support
