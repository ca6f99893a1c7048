#pragma once

#include <filesystem>

namespace engine {

/// The process's own descriptors of its databases, for reading and flushing them by other means
/// than SQLite's. Closing any descriptor of a database lets go of every lock that the process
/// holds on it, SQLite's connections' too: another program could then take the database alone,
/// copy the log in and remove it and its index beneath the game's connections, which would go on
/// with an index of a log that is gone. So each stays open while its database is the same file.
namespace DatabaseDescriptors {

/// A descriptor of the database at `database`, open for reading and writing; -1, with `errno`
/// set, when it cannot be opened. The caller never closes it.
int of(const std::filesystem::path& database);

}  // namespace DatabaseDescriptors
}  // namespace engine
