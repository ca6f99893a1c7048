#pragma once

struct sqlite3_vfs;

namespace engine {

/// SQLite's shared index of a database's write-ahead log (its "-shm" file) lasts only while a
/// connection of the process has it open. The game opens and closes a connection around each of
/// its reads and writes, so while the save writer has none of its own on the database, as at a
/// launch or on a slow disk, each connection found itself the first: it emptied the index and read
/// the whole log again to rebuild it. The game's file system therefore keeps the index open
/// between connections, as an idle connection keeps it, with a shared lock on the database that
/// tells other programs that the log is in use. It lets go of it whenever a connection needs the
/// database alone (to copy the log in at its close, or to leave the log) or removes the index,
/// and whenever the save writer lets go of the databases, before any of their files is moved or
/// replaced.
namespace LogIndexes {

/// A connection to the database at `path`, opened through `files`, has mapped its index: from
/// now on it is kept open. Nothing when it is kept already, or when the database cannot be shared
/// at the moment.
void keep(sqlite3_vfs* files, const char* path);

/// What is kept of the database's index goes.
void letGo(const char* path);

/// What is kept of every database's index goes.
void letGoOfAll();

}  // namespace LogIndexes
}  // namespace engine
