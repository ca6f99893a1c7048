#pragma once

#include <filesystem>

namespace engine {

class Disk;

/// SQLite's files go through a file system of the game's own over the default one, which keeps in
/// memory every write to a database and to its write-ahead log since the file's last flush that
/// succeeded. Linux reports a failed write-back once, marks the pages clean and may then drop
/// them, so that a read gives zeros or what the disk held before: after a failed flush the kept
/// bytes are written again, and until a flush succeeds SQLite reads them from memory. A write by
/// another program since drops what is kept of that file, whose bytes are then its. The pages of
/// the log's index are readied before SQLite writes into them (`MappedIndex`), and the index is
/// kept open between connections (`LogIndexes`).
namespace KeptWrites {

/// Registers the file system, once, and gives its name for opening a connection through it; null
/// when it cannot be had. It goes over the default file system of the moment, which a test may
/// put its own disk into.
const char* install();

/// A flush of the file by other means than SQLite's: a mark of what it covers, taken before it.
unsigned long long beforeFlush(const std::filesystem::path& file);

/// The flush from that mark succeeded: what was written before it is on the disk.
void flushed(const std::filesystem::path& file, unsigned long long mark);

/// A flush failed: the kept bytes are written again through the disk, so that the next flush
/// brings them. False when nothing trustworthy is kept of the file, such as one that another
/// program wrote since: then all of it is to be written again. Throws a `FileError`.
bool writeAgain(const std::filesystem::path& file, int descriptor, Disk& disk);

}  // namespace KeptWrites
}  // namespace engine
