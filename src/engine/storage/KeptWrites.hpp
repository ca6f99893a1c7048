#pragma once

#include <filesystem>
#include <optional>

#include <sys/types.h>

namespace engine {

class Disk;

/// SQLite's files go through a file system of the game's own over the default one, which keeps in
/// memory every write to a database and to its write-ahead log since the file's last flush that
/// succeeded. Linux reports a failed write-back once, marks the pages clean and may then drop
/// them, so that a read gives zeros or what the disk held before: after a failed flush, SQLite's
/// or the writer's, the kept bytes are written again at once, and until a flush succeeds with no
/// other under way SQLite reads them from memory. A write by
/// another program since drops what is kept of that file, whose bytes are then its. The pages of
/// the log's index are readied before SQLite writes into them (`MappedIndex`), and the index is
/// kept open between connections (`LogIndexes`).
namespace KeptWrites {

/// Registers the file system, once, and gives its name for opening a connection through it; null
/// when it cannot be had. It goes over the default file system of the moment, which a test may
/// put its own disk into.
const char* install();

/// A flush of the file by other means than SQLite's, from its start to its outcome. Linux drops the
/// pages of a failed flush, and a flush that ends after it, SQLite's too, reports success without
/// bringing them back: until what is kept is written again, no flush lets go of it, and none lets
/// go of it while another is under way.
class Flushing {
public:
    explicit Flushing(const std::filesystem::path& file);
    /// An outcome never told is taken for a failure.
    ~Flushing();
    Flushing(const Flushing&) = delete;
    Flushing& operator=(const Flushing&) = delete;

    /// What was written before it began is on the disk.
    void succeeded();

    /// The kept bytes are written again at once, through the disk, so that the next flush brings
    /// them. False when nothing trustworthy is kept of the file, such as one that another program
    /// wrote since: then all of it is to be written again. Throws a `FileError`.
    bool failed(int descriptor, Disk& disk);

private:
    /// The flight of the flush, as the file system tracks it.
    struct Ticket {
        dev_t device = 0;
        ino_t inode = 0;
        unsigned long long mark = 0;
        unsigned long long failures = 0;
    };

    bool land(bool succeeded);

    std::filesystem::path file_;
    std::optional<Ticket> ticket_;
};

/// Writes the kept bytes again through the disk, as after a failed flush. False when nothing
/// trustworthy is kept of the file. Throws a `FileError`.
bool writeAgain(const std::filesystem::path& file, int descriptor, Disk& disk);

}  // namespace KeptWrites
}  // namespace engine
