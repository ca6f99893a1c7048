#pragma once

#include <filesystem>

namespace support {

class CopyOnWriteDisk;
class PowerCut;

/// SQLite's files in the test programs go through a file system over the default one, which
/// counts the commits to each database and, while there is a power cut, flushes through it.
void setPowerCut(PowerCut* cut);

/// The disk that is told of each region of SQLite's index that a connection maps, while it lives.
void setCopyOnWrite(CopyOnWriteDisk* disk);

/// The commits that reached a database's write-ahead log in this process.
int commitsTo(const std::filesystem::path& database);

}  // namespace support
