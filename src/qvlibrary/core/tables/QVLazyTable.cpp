#include "qvlibrary/core/tables/QVLazyTable.hpp"

#include <ranges>

namespace qv {
namespace {

template <class Map>
std::optional<TableKey> keyAfter(const Map& map, const std::optional<TableKey>& key) {
    const auto found = key ? map.upper_bound(*key) : map.begin();
    if (found == map.end()) return std::nullopt;
    return found->first;
}

/// Indexes sort before names, so the highest lies just before the first name.
template <class Map>
std::size_t lengthOf(const Map& map) {
    const auto firstName = map.lower_bound(std::string());
    if (firstName == map.begin()) return 0;
    return std::get<std::size_t>(std::prev(firstName)->first) + 1;
}

}  // namespace

void QVLazyTable::set(const TableKey& key, Json value) {
    deferred_.erase(key);
    if (value.is_null()) {
        evaluated_.erase(key);
    } else {
        evaluated_.insert_or_assign(key, std::move(value));
    }
}

void QVLazyTable::defer(const TableKey& key, Thunk thunk) {
    evaluated_.erase(key);
    deferred_.insert_or_assign(key, std::move(thunk));
}

Json QVLazyTable::get(const TableKey& key) {
    if (const auto found = deferred_.find(key); found != deferred_.end()) {
        auto result = Thunk(found->second).forceEvaluation();
        while (const auto* thunk = std::get_if<Thunk>(&result)) {
            result = thunk->forceEvaluation();
        }
        set(key, std::get<Json>(std::move(result)));
    }
    const auto found = evaluated_.find(key);
    return found == evaluated_.end() ? Json() : found->second;
}

std::optional<TableKey> QVLazyTable::next(const std::optional<TableKey>& key) {
    if (key && deferred_.contains(*key)) return keyAfter(deferred_, key);
    const auto following = keyAfter(evaluated_, key);
    return following ? following : keyAfter(deferred_, std::nullopt);
}

void QVLazyTable::pairs(const TableVisitor& visit) {
    std::vector<TableKey> keys;
    std::ranges::copy(std::views::keys(evaluated_), std::back_inserter(keys));
    std::ranges::copy(std::views::keys(deferred_), std::back_inserter(keys));
    for (const auto& key : keys) {
        visit(key, get(key));
    }
}

void QVLazyTable::indexPairs(const TableVisitor& visit) {
    const std::size_t length = len();
    for (std::size_t index = 0; index < length; ++index) {
        const Json value = get(index);
        if (value.is_null()) return;
        visit(index, value);
    }
}

std::size_t QVLazyTable::len() {
    return std::max(lengthOf(evaluated_), lengthOf(deferred_));
}

}  // namespace qv
