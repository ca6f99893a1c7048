/*
 * Prints to the sink of a `Console` that exists already, never building one, and otherwise to
 * standard error with a newline.
 */
#include "engine/base/Console.hpp"

#include <cstdio>

#include "engine/base/Runtime.hpp"

namespace engine {

void printText(std::string_view line) {
    if (const auto* console = findModule<Console>(); console && console->sink) {
        console->sink(line);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
}

}  // namespace engine
