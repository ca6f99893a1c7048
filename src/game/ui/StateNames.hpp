#pragma once

#include <cstddef>
#include <utility>

namespace game {

/// A look of a state button, an `enum class`, with the name that its style records know it by.
/// The rest of the code speaks of the looks alone:
///
///     enum class Look { forSale, bought };
///     constexpr StateName<Look> kLooks[]{{Look::forSale, "active"}, {Look::bought, "bought"}};
///     button->setState(stateName(kLooks, Look::bought));
template <class Look>
using StateName = std::pair<Look, const char*>;

template <class Look, std::size_t N>
constexpr const char* stateName(const StateName<Look> (&names)[N], Look look) {
    for (const auto& [each, name] : names) {
        if (each == look) return name;
    }
    return "";
}

}  // namespace game
