#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv {

struct CrashStackFrame {
    std::string file = "Unknown file";
    int line = 0;
    std::string location = "Unknown location";

    bool operator==(const CrashStackFrame&) const = default;
};

/// The frames after the line "stack traceback:" or, without such a line, one for every line. On
/// iOS the build machine's home folder is taken out of the engine's own paths.
std::vector<CrashStackFrame> parseTraceback(std::string_view traceback);

}  // namespace qv
