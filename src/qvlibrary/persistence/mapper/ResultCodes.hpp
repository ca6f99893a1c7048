#pragma once

#include <string_view>

namespace qv::sql {

/// The one-line description of one of SQLite's primary result codes.
std::string_view describeResultCode(int code);

}  // namespace qv::sql
