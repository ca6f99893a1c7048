#pragma once

#include <memory>

namespace engine {

class Disk;

/// SQLite's index of a write-ahead log, the "-shm" file beside the database, is mapped and shared
/// by every connection to it, other programs' too. SQLite writes into it only while it holds one
/// of the index's locks alone (to write the log, copy it in, mark where it reads, recover it),
/// while it holds the database's own file alone (the last connection's check-in at its close), and
/// into a region that it maps meanwhile or maps to extend the index. A file system that writes
/// each changed page anew needs room at the first write into a page after every write-back, and
/// where it has none the program gets SIGBUS, not an error. So before SQLite may write, every page
/// that the connection mapped is given its room through the disk (`Disk::readyMappedPages`), and
/// where there is none the lock or the region is refused as a full disk's write is: SQLite fails
/// the statement, and the game keeps the commit for later. Another program still sees the same
/// index.
///
/// What that leaves: a page that the system writes back between its readying and SQLite's write
/// needs room again, and if the disk filled up meanwhile the write still meets SIGBUS. The system
/// writes a dirty page back some 30 s after its file was first dirtied
/// (`vm.dirty_expire_centisecs`, looked at every 5 s), at any program's `sync`, and under memory
/// pressure; the window is as long as SQLite holds the lock: microseconds for a read mark, a
/// transaction for the log's write lock, and for a check-in of the log its copy and the flush of
/// the database.
///
/// Each function is called in the file system's function of the same purpose, for the database's
/// file of one connection, named by its path, and gives SQLite's result code where it has one.
namespace MappedIndex {

/// The disk through which the pages are readied: the system's own while none is, or it is gone.
void useDisk(std::weak_ptr<Disk> disk);

/// A region that the connection mapped, readied at once if SQLite may write into it now.
int mapped(const void* connection, const char* database, int region, volatile void* pages, int size,
           bool extend);

/// Before the index's locks from `offset` are taken or let go, as SQLite's `flags` say: every
/// region is readied before a lock that is held alone.
int beforeLock(const void* connection, const char* database, int flags);
void afterLock(const void* connection, int offset, int count, int flags, int result);

/// Before and after the database's own file is locked or unlocked to `level`: every region is
/// readied before it is held alone.
int beforeFileLock(const void* connection, const char* database, int level);
void afterFileLock(const void* connection, int level, int result);

/// The connection let go of the index, or closed.
void unmapped(const void* connection);

}  // namespace MappedIndex
}  // namespace engine
