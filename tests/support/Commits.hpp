#pragma once

#include <string_view>

namespace support {

/// How many times a database among the documents has been changed in this process: each commit
/// adds one.
int commitsOf(std::string_view database);

}  // namespace support
