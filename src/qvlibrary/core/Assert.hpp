#pragma once

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace qv {

/// A programming error that the library refuses to go on with, in every build.
class AssertionError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw AssertionError(fmt::format(format, std::forward<Args>(args)...));
}

/// Throws an `AssertionError` with the text unless the condition holds.
template <class Condition, class... Args>
void ensure(const Condition& condition, fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) fail(format, std::forward<Args>(args)...);
}

}  // namespace qv
