#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <ranges>

#include "engine/base/Random.hpp"
#include "qvlibrary/core/Prelude.hpp"

/// Operations on records and lists. Those over `Json` take a list as a record whose keys are its
/// positions, and null as absent. A copy of a `Json` or of a container is deep already.
namespace qv::table {

/// Fills what `main` lacks from `defaults`, at every depth. False counts as present.
Json& insertDefaultKeys(Json& main, const Json& defaults, bool overwrite = false);

/// Lays `source` over `target`, at every depth.
Json& merge(Json& target, const Json& source);

/// Whether `a` holds everything that `b` holds. The two swap roles at each level down.
bool compare(const Json& a, const Json& b);

/// Whether both have the same keys with equal leaves at every depth.
bool equals(const Json& a, const Json& b);

template <std::ranges::random_access_range List>
void shuffle(List& list) {
    for (auto last = static_cast<int>(std::size(list)); last > 1; --last) {
        const int drawn = require<Random>().between(1, last);
        std::iter_swap(std::begin(list) + last - 1, std::begin(list) + drawn - 1);
    }
}

/// One element, drawn uniformly, of a list that is not empty.
template <class List>
const auto& sortElem(const List& list) {
    return require<Random>().pick(list);
}

/// The first key of a map that holds the value.
template <class Map, class Value>
std::optional<typename Map::key_type> search(const Map& map, const Value& value) {
    for (const auto& [key, held] : map) {
        if (held == value) return key;
    }
    return std::nullopt;
}

template <class List, class Value>
std::optional<std::size_t> indexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    if (found == std::end(list)) return std::nullopt;
    return static_cast<std::size_t>(std::distance(std::begin(list), found));
}

template <class List, class Value>
std::size_t instances(const List& list, const Value& value) {
    return static_cast<std::size_t>(std::count(std::begin(list), std::end(list), value));
}

template <class Table, class Key>
void swap(Table& table, const Key& first, const Key& second) {
    std::ranges::swap(table.at(first), table.at(second));
}

template <class List>
void concatArray(List& list, List more) {
    std::ranges::move(more, std::back_inserter(list));
}

template <class List>
List concatArrayCopy(List first, const List& second) {
    concatArray(first, second);
    return first;
}

/// Appends the elements that the list does not hold yet.
template <class List>
void unionArray(List& list, const List& more) {
    for (const auto& element : more) {
        if (!indexOf(list, element)) list.push_back(element);
    }
}

/// Moves what comes before the pivot ahead of it, within `left` to `right` inclusive, and gives
/// the pivot's final index.
template <class List, class Order = std::less<>>
std::size_t partition(List& list, std::size_t left, std::size_t right, std::size_t pivot,
                      Order before = {}) {
    table::swap(list, pivot, right);
    std::size_t store = left;
    for (std::size_t i = left; i < right; ++i) {
        if (before(list[i], list[right])) table::swap(list, i, store++);
    }
    table::swap(list, right, store);
    return store;
}

/// Sorts `left` to `right` inclusive, in place. Equal elements may change their order.
template <class List, class Order = std::less<>>
void quicksort(List& list, std::size_t left, std::size_t right, Order before = {}) {
    // Only the shorter side is sorted by recursion, which keeps the stack shallow.
    while (left < right) {
        const auto pivot = table::partition(list, left, right, left + (right - left) / 2, before);
        if (pivot - left < right - pivot) {
            if (pivot > left) quicksort(list, left, pivot - 1, before);
            left = pivot + 1;
        } else {
            quicksort(list, pivot + 1, right, before);
            right = pivot - 1;
        }
    }
}

template <class List, class Order = std::less<>>
void quicksort(List& list, Order before = {}) {
    if (!std::empty(list)) quicksort(list, 0, std::size(list) - 1, before);
}

}  // namespace qv::table
