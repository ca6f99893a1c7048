#pragma once

#include <optional>
#include <vector>

#include "engine/base/Runtime.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/economy/QVProducts.hpp"

/// Items whose levels are each tied to a product. A level is any struct of the game's whose member
/// `product` is a name in the catalogue; levels count from 1.
namespace qv::QVUpgradableItems {

template <class Level>
struct Item {
    std::vector<Level> levels;
};

struct Standing {
    int currentLevel = 1;
    int maxLevel = 0;
};

template <class Level>
struct ItemLevel : Level, Standing {};

/// The highest level whose product is bought, else the first.
template <class Level>
Standing getCurrentLevelForItem(const Item<Level>& item) {
    const int maxLevel = static_cast<int>(item.levels.size());
    for (int level = maxLevel; level > 1; --level) {
        const QVProduct* product = require<QVProducts>().getProduct(item.levels[level - 1].product);
        if (product && product->alreadyBoughtProduct()) return {level, maxLevel};
    }
    return {1, maxLevel};
}

/// Nothing when the item has no such level.
template <class Level>
std::optional<ItemLevel<Level>> getItemLevel(const Item<Level>& item, int level) {
    const int maxLevel = static_cast<int>(item.levels.size());
    if (level < 1 || level > maxLevel) return std::nullopt;
    return ItemLevel<Level>{item.levels[level - 1], {level, maxLevel}};
}

template <class Level>
std::optional<ItemLevel<Level>> getItem(const Item<Level>& item) {
    return getItemLevel(item, getCurrentLevelForItem(item).currentLevel);
}

}  // namespace qv::QVUpgradableItems
