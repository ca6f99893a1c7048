/*
 * Provides the default data from which the item model is built, with items and types linked by
 * plain string keys. The members can be replaced in an instance, but a new item needs its type in
 * the index, and a name unless the blank default will do.
 */
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace game {

/// The index, names and assets of the item model.
struct ItemConfigs {
    // `byDefault` is also a member of `valid` in both sets below.
    struct ValidAssets {
        std::set<std::string> valid;
        std::string byDefault;
    };

    /// Each item's type.
    std::map<std::string, std::string> googleTagsManagerItemsIndex{{"kType1Item1", "type1"},
                                                                   {"kType1Item2", "type1"},
                                                                   {"kType2Item1", "type2"},
                                                                   {"kType2Item2", "type2"}};

    // Has names for assets as well as items: "kType1A1" is no indexed item but a valid asset of
    // type 1.
    std::map<std::string, std::string> itemNames{
        {"kType1Item1", "Item 1 of type 1"},
        {"kType1Item2", "Item 2 of type 1"},
        {"kType1A1", "Item 1 of type 1 with few upgrades"},
        {"kType1A2", "Item 1 of type 1 with lots of upgrades"},
        {"kType1B1", "Item 2 of type 1 with few upgrades"},
        {"kType1B2", "Item 2 of type 1 with lots of upgrades"},
        {"kType2Item1", "Item 1 of type 2"},
        {"kType2Item2", "Item 2 of type 2"},
        {"default", " "}};

    ValidAssets type1ValidAssets{{"kType1A1", "kType1A2", "kType1B1", "kType1B2"}, "kType1A1"};
    ValidAssets type2ValidAssets{{"kType2Item1", "kType2Item2"}, "kType2Item1"};

    /// By type; one that is not here starts with nothing equipped.
    std::map<std::string, std::string> defaultEquips{{"type1", "kType1Item1"}};
};

}  // namespace game
