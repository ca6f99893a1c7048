#pragma once

#include <filesystem>

namespace support {

class PowerCut;

/// SQLite's files in the test programs go through a file system over the default one, which
/// counts the commits to each database and, while there is a power cut, flushes through it.
void setPowerCut(PowerCut* cut);

/// The commits that reached a database's write-ahead log in this process.
int commitsTo(const std::filesystem::path& database);

}  // namespace support
