#pragma once

#include <functional>
#include <optional>
#include <source_location>
#include <type_traits>
#include <utility>

namespace qv::QVSafeCall {

/// Turns the exception being handled into the "unhandledError" event, marked as caught.
void reportCaught(std::source_location place = std::source_location::current());

/// Calls a function whose failure must not reach the caller; the failure is reported instead.
/// Gives the result as an optional or, for a function without one, whether it succeeded.
template <class Function, class... Args>
auto safeCall(Function&& function, Args&&... args) {
    using Result = std::remove_cvref_t<std::invoke_result_t<Function, Args...>>;
    using Outcome = std::conditional_t<std::is_void_v<Result>, bool, std::optional<Result>>;
    try {
        if constexpr (std::is_void_v<Result>) {
            std::invoke(std::forward<Function>(function), std::forward<Args>(args)...);
            return true;
        } else {
            return Outcome(std::in_place, std::invoke(std::forward<Function>(function),
                                                      std::forward<Args>(args)...));
        }
    } catch (...) {
        reportCaught();
        return Outcome{};
    }
}

}  // namespace qv::QVSafeCall
