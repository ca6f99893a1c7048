#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace support {

/// What SQLite's integrity check finds wrong with the databases in a folder and those below it,
/// each opened as a launch would open it, with its log. A copy is opened, so that the folder stays
/// as it is. Nothing when all are sound.
std::vector<std::string> unsoundDatabases(const std::filesystem::path& folder);

}  // namespace support
