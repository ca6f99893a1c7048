/*
 * Formats one source location as a one-frame traceback, with the folders cut from its path.
 */
#include "qvlibrary/core/StackTrace.hpp"

#include <string_view>

#include <fmt/format.h>

namespace qv {

std::string stackTraceAt(std::source_location place) {
    const std::string_view path = place.file_name();
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path stays.
    return fmt::format("stack traceback:\n\t{}:{}: in function '{}'",
                       path.substr(path.rfind('/') + 1), place.line(), place.function_name());
}

}  // namespace qv
