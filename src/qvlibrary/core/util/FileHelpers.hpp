#pragma once

#include <string_view>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Whether the file opens for reading: one that is there but cannot be opened does not count.
/// Never throws.
bool doesFileExist(std::string_view name, Directory directory);

enum class CopyResult { sourceMissing, failed, targetExists, copied };

/// A failure is printed, and leaves an existing target as it was.
CopyResult copyFile(std::string_view sourceName, Directory sourceDirectory,
                    std::string_view targetName, Directory targetDirectory, bool overwrite = false);

}  // namespace qv
