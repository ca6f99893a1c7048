#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Whole text files, with failures sent to the error front.
namespace qv::QVIO {

/// Nothing for a file that is missing or does not open, and, with a report, after a failed read.
std::optional<std::string> readContentsOfFile(std::string_view name, Directory directory);

/// False, with a report, unless the whole contents are on disk; the old file then stays as it was.
bool writeContentsToFile(std::string_view name, Directory directory, std::string_view contents);

/// Reports the writes that failed on their way to the disk after the call had returned. They are
/// tried again.
void reportLateFailures();

}  // namespace qv::QVIO
