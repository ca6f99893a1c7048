#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "qvlibrary/core/QVConfig.hpp"

namespace qv {

enum class Store { apple, google, amazon, microsoft };

/// "apple", "google", "amazon" or "microsoft".
std::string_view toText(Store store);
std::optional<Store> parseStore(std::string_view name);

/// The flags of a build for that store alone.
QVStore flagsOf(Store store);

/// Picks the current store's value out of tables keyed by store.
namespace QVConfigSelectorByStore {

/// The key under which a table holds each store's value; an empty one stands for the store's name.
struct Mapping {
    std::string_view apple;
    std::string_view google;
    std::string_view amazon;
    std::string_view microsoft;
};

namespace defaultMappings {
inline constexpr Mapping ads{"urliOS", "urlAndroid", "urlAmazon", "urlMicrosoft"};
inline constexpr Mapping analytics{"iOS", "android", "amazon", "microsoft"};
inline constexpr Mapping gtm{"appleId", "googleId", "amazonId"};
}  // namespace defaultMappings

/// The last of the four stores that the build flags.
std::optional<Store> getCurrentStore();
bool getMultipleStoresDetected();

/// The current store's key; nothing when there is no current store.
std::optional<std::string> currentKey(const Mapping& mapping = {});

/// Null when there is no current store or no entry for it.
const Json& indexTable(const Json& table, const Mapping& mapping = {});

template <class Value, class Order>
std::optional<Value> indexTable(const std::map<std::string, Value, Order>& table,
                                const Mapping& mapping = {}) {
    const auto key = currentKey(mapping);
    const auto found = key ? table.find(*key) : table.end();
    return found == table.end() ? std::nullopt : std::optional<Value>(found->second);
}

template <class Value>
std::optional<Value> indexTable(const std::map<Store, Value>& table) {
    const auto store = getCurrentStore();
    const auto found = store ? table.find(*store) : table.end();
    return found == table.end() ? std::nullopt : std::optional<Value>(found->second);
}

}  // namespace QVConfigSelectorByStore
}  // namespace qv
