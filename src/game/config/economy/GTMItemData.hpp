#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "game/config/Prelude.hpp"
#include "game/config/economy/ItemConfigs.hpp"
#include "qvlibrary/economy/QVCredits.hpp"

namespace game {

inline constexpr char kCreditHardCurrency[] = "kCreditHardCurrency";

struct ItemRecord {
    struct Slot {
        std::string slot;
    };

    struct Unlockable {
        std::string slot;
        Balances price;
        Json tag;  ///< A copy of the whole tag, for its further fields.
    };

    struct Upgradable {
        std::vector<Balances> price;  ///< One for each level, as are the assets.
        std::vector<std::string> assets;
        Json tag;
    };

    std::string type;
    Slot equippable;
    Unlockable unlockable;
    Upgradable upgradable;
    Slot viewable;
    std::string pretty;
};

/// The items of the index, priced by the tags "<item>Unlockable" and "<item>Upgradable" as they
/// are when it is made.
struct GTMItemData {
    explicit GTMItemData(const ItemConfigs& configs = {});

    std::map<std::string, ItemRecord> items;

    // The slot names, by item type.
    std::map<std::string, std::string> equipSaveDBKeys;
    std::map<std::string, std::string> unlockSaveDBKeys;
    std::map<std::string, std::string> notViewedSaveDBKeys;
};

}  // namespace game
