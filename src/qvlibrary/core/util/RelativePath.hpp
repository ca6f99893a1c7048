#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The path of a module beside the one at `origin`; each "../" goes one folder up.
std::string relativePath(std::string path, std::string_view origin);

}  // namespace qv
