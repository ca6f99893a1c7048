#pragma once

#include <string_view>

#include "engine/storage/Files.hpp"
#include "qvlibrary/core/Prelude.hpp"

namespace qv {

/// The record in a JSON file, for modules beneath the table store. A missing file gives an empty
/// record; so does one that is not JSON, which is reported in the reader's name.
Json readJsonRecord(std::string_view reader, std::string_view name, Directory directory);

}  // namespace qv
