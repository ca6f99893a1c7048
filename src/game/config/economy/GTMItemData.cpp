/*
 * Builds the item records by joining the configured index with the tag tables. For each item, one
 * tag gives the unlock price and another the price and asset of each level. The tags are copied,
 * so later changes to them do not reach records already made.
 */
#include "game/config/economy/GTMItemData.hpp"

#include "game/config/QVCreditsConfig.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"

namespace game {
namespace {

/// Has the keys of the tag's default table only.
Json copyOfTag(const std::string& tag) {
    // Starts as an object, so a tag without entries yields `{}` and not null.
    Json copy = Json::object();
    tags().getTable(tag).proxy().pairs(
        [&](const TableKey& key, const Json& value) { copy[toText(key)] = value; });
    return copy;
}

ItemRecord::Unlockable unlockableOf(const std::string& item, const std::string& type) {
    const Json tag = copyOfTag(item + "Unlockable");
    // "type1" is priced in soft currency and any other type in hard currency. A missing price
    // becomes 0.
    const char* credit = type == "type1" ? kCreditSoftCurrency : kCreditHardCurrency;
    return {.slot = "unlocked_" + type + "s",
            .price = {{credit, asNumber(field(tag, "price")).value_or(0)}},
            .tag = tag};
}

ItemRecord::Upgradable upgradableOf(const std::string& item) {
    ItemRecord::Upgradable upgradable{.tag = copyOfTag(item + "Upgradable")};
    for (const Json& price : asList(field(upgradable.tag, "price"))) {
        upgradable.price.push_back({{kCreditSoftCurrency, asNumber(price).value_or(0)}});
    }
    const Json& assets = field(upgradable.tag, "assets");
    for (const Json& asset : asList(assets)) {
        // An entry that is not text falls back to the item's own name, which keeps the later
        // assets at their levels.
        upgradable.assets.push_back(asText(asset).value_or(item));
    }
    // Without an asset list, each level uses the item's name: three prices give three copies of
    // it.
    if (!assets.is_array()) upgradable.assets.assign(upgradable.price.size(), item);
    return upgradable;
}

}  // namespace

GTMItemData::GTMItemData(const ItemConfigs& configs) {
    // Items without a name of their own use the "default" entry; if that is missing too, `at`
    // throws.
    const auto& names = configs.itemNames;
    for (const auto& [name, type] : configs.googleTagsManagerItemsIndex) {
        const ItemRecord item{.type = type,
                              .equippable = {"equipped_" + type},
                              .unlockable = unlockableOf(name, type),
                              .upgradable = upgradableOf(name),
                              .viewable = {"notviewed_" + type + "s"},
                              .pretty = names.at(names.contains(name) ? name : "default")};
        // Items of one type write the same values here, such as "equipped_type1", so the repeats
        // change nothing.
        equipSaveDBKeys[type] = item.equippable.slot;
        unlockSaveDBKeys[type] = item.unlockable.slot;
        notViewedSaveDBKeys[type] = item.viewable.slot;
        items[name] = item;
    }
}

}  // namespace game
