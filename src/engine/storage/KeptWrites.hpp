#pragma once

#include <filesystem>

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

/// Flushes the file through the disk, by other means than SQLite's. Linux drops the pages of a
/// failed flush, and a flush that ends after it, SQLite's too, reports success without bringing
/// them back: after a failure the kept bytes are written again at once (through a descriptor of its
/// own where this one only reads), before the `FileError` goes on, and no flush lets go of them
/// while another is under way. `trusted`, when given, tells whether the file's bytes on the system
/// are whole for the next flush: false after a failure when nothing trustworthy was kept of it,
/// such as one that another program wrote since; then all of it is to be written again.
void flush(Disk& disk, int descriptor, const std::filesystem::path& file, bool* trusted = nullptr);

/// Writes the kept bytes again through the disk, as after a failed flush. False when nothing
/// trustworthy is kept of the file. Throws a `FileError`.
bool writeAgain(const std::filesystem::path& file, int descriptor, Disk& disk);

}  // namespace KeptWrites
}  // namespace engine
