/*
 * Holds the fixed table of bundles, finds entries in it and hands out what they contain.
 * giveBundle adds a bundle's gadgets to one client and stores a flag per type in QVSettings.
 * giveFreeGadgets reads those flags back for another client, so the two must agree on the keys
 * from freeGadgetKey.
 */
#include "game/screens/ContentBundles/BundlesData.hpp"

#include "game/config/ProductNames.hpp"
#include "game/model/Case.hpp"
#include "game/ui/GameSignals.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace game {
namespace {

/// Above 0 once a bundle with that type has been bought.
const char* freeGadgetKey(MinigameType type) {
    // These strings are the stored keys: with a changed one, a flag saved earlier would read as 0
    // and its free gadget would be lost.
    return PerStat<const char*>{"KInfiniteCadioEquip01", "KInfiniteMuscleEquip01",
                                "KInfiniteFatEquip01"}[statOf(type)];
}

}  // namespace

const std::vector<Bundle>& BundlesData() {
    using enum MinigameType;
    // The order matters: bundleOfType uses a type's numeric value as the index, and superBundle
    // takes the last entry. The table is static, so references and pointers to its entries stay
    // valid after the call.
    static const std::vector<Bundle> kBundles{
        {.header = "Cardio Bundle!",
         .name = "Cardio Bundle",
         .product = kProductCardioBundle,
         .types = {cardio},
         .signal = kBuyAllCardioEquips},
        {.header = "Muscle Bundle!",
         .name = "Muscle Bundle",
         .product = kProductMuscleBundle,
         .types = {muscle},
         .signal = kBuyAllMuscleEquips},
        {.header = "Fat Loss Bundle!",
         .name = "Fat loss Bundle",
         .product = kProductFatBundle,
         .types = {fat},
         .signal = kBuyAllFatlossEquips},
        {.header = "Super Bundle!",
         .name = "Super Bundle",
         .product = kProductBigBundle,
         .promotionalProduct = kProductPromotionalBigBundle,
         .types = {cardio, muscle, fat},
         .signal = kBuyAllEquips},
    };
    return kBundles;
}

const Bundle& bundleOfType(MinigameType type) {
    return BundlesData()[static_cast<std::size_t>(type)];
}

const Bundle& superBundle() {
    return BundlesData().back();
}

const Bundle* bundleByProduct(std::string_view product) {
    for (const Bundle& bundle : BundlesData()) {
        // The parameter is a string_view, so this compares the text and not the addresses.
        if (product == bundle.product) return &bundle;
        if (bundle.promotionalProduct && product == bundle.promotionalProduct) return &bundle;
    }
    return nullptr;
}

void giveBundle(const Bundle& bundle, Case& client) {
    for (const MinigameType type : bundle.types) {
        require<QVSettings>().write(freeGadgetKey(type), 1);
        for (const Equipment* gadget : EquipmentData::getEquipmentsOfType(type)) {
            client.addEquipment(*gadget);
        }
    }
    // Posted after the loop, so that listeners find the gadgets already added.
    sharedBus().notify(bundle.signal);
}

void giveFreeGadgets(Case& client) {
    for (const auto& [type, gadgets] : EquipmentData::getEquipmentsByType()) {
        if (require<QVSettings>().readNumber(freeGadgetKey(type), 0) > 0) {
            // One gadget per flagged type, where giveBundle adds them all. With just the muscle
            // flag set, a client gets the first muscle gadget and nothing else.
            client.addEquipment(*gadgets.front());
        }
    }
}

}  // namespace game
