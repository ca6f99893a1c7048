#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace engine {

/// Where the program's printed lines go: standard error, unless the host or a test takes them.
struct Console {
    std::function<void(std::string_view line)> sink;
};

void printText(std::string_view line);

template <class... Args>
void printLine(fmt::format_string<Args...> format, Args&&... args) {
    printText(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
