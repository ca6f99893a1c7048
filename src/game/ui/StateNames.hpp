#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <utility>

namespace game {

/// The looks of a state button, an `enum class` that ends with `count`, each with the name that its
/// style records know it by. The table is checked as it is built: a look left without a name, or
/// given two, does not compile. The rest of the code speaks of the looks alone:
///
///     enum class Look { forSale, bought, count };
///     constexpr StateNames<Look> kLooks{{Look::forSale, "active"}, {Look::bought, "bought"}};
///     button->setState(kLooks[Look::bought]);
template <class Look>
class StateNames {
public:
    using Entry = std::pair<Look, const char*>;
    static constexpr std::size_t kCount = static_cast<std::size_t>(Look::count);

    consteval StateNames(std::initializer_list<Entry> entries) {
        // Thrown while the compiler builds the table, this stops the build.
        if (!namesEachLookOnce(entries)) throw std::logic_error("each look needs one name");
        for (const auto& [look, name] : entries) {
            names_[static_cast<std::size_t>(look)] = name;
        }
    }

    /// Whether the entries give every look one name, and nothing else.
    static constexpr bool namesEachLookOnce(std::initializer_list<Entry> entries) {
        std::array<bool, kCount> named{};
        for (const auto& [look, name] : entries) {
            const auto index = static_cast<std::size_t>(look);
            if (index >= kCount || named[index] || name == nullptr) return false;
            named[index] = true;
        }
        return entries.size() == kCount;
    }

    constexpr const char* operator[](Look look) const {
        return names_[static_cast<std::size_t>(look)];
    }

private:
    std::array<const char*, kCount> names_{};
};

}  // namespace game
