#pragma once

#include <functional>
#include <utility>

namespace qv {

/// The callback that does nothing, whatever it is given.
inline constexpr auto kfEmpty = [](const auto&...) {};

inline constexpr std::identity kfIdentity;

/// A function that calls `function` with the bound values followed by its own arguments.
template <class Function, class... Values>
auto bindLeft(Function&& function, Values&&... values) {
    return std::bind_front(std::forward<Function>(function), std::forward<Values>(values)...);
}

template <class Function, class Value>
auto bindFirst(Function&& function, Value&& value) {
    return bindLeft(std::forward<Function>(function), std::forward<Value>(value));
}

}  // namespace qv
