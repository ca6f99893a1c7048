#pragma once

#include <optional>
#include <string_view>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// Nothing for a text that gives no value, or null or false.
std::optional<Json> decodeTable(std::string_view text);

/// The record in a JSON file, read as the file backend of the table store reads one, for modules
/// beneath that store. A missing file gives an empty record; so does one that is not JSON (or holds
/// only null or false), which is reported in the file backend's words.
Json readJsonRecord(std::string_view name, Directory directory);

}  // namespace qv
