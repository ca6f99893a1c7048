/*
 * Holds the fixed catalogue of gadgets and answers lookups in it by type, product or name. The
 * table is built once, on the first call of equipments(), and the other functions scan it from
 * front to back. They hand out pointers into that table instead of copies, so a gadget found by
 * one function has the same address as when another finds it. The catalogue's order shows through
 * in each list returned.
 */
#include "game/model/EquipmentData.hpp"

#include <algorithm>

#include "game/config/ProductNames.hpp"

namespace game::EquipmentData {
namespace {

// Compares one string member, chosen by the caller, with the value and stops at the first match.
// Two gadgets that shared a product or a name would therefore hide the later one. The pointer
// stays good after the return because equipments() gives a reference to a static table, not a
// temporary.
const Equipment* findBy(std::string Equipment::*key, std::string_view value) {
    const auto found = std::ranges::find(equipments(), value, key);
    return found == equipments().end() ? nullptr : &*found;
}

}  // namespace

// The returned reference, and each pointer taken from it, holds until the program ends, since the
// vector is const and is never resized.
const std::vector<Equipment>& equipments() {
    // Within each type the entries rise together: bonus 40, 60, 100 and price 200, 400, 600, with
    // the first one unlocked at level 0. The description repeats the bonus as text, so the two
    // must be changed together. "Pro Equipments" is the one entry without attachments or an icon;
    // it fills the rope and tyre fields instead.
    static const std::vector<Equipment> kEquipments{
        {.name = "Running Glasses",
         .minigameType = MinigameType::cardio,
         .bonus = 40,
         .lvlToUnlock = 0,
         .price = 200,
         .product = kProductEquipmentGlasses,
         .description = "+ 40%",
         .descriptionIcon = "cardioAndCoins",
         .icon = "icon_glass",
         .shopIcon = "shop_icon_glass",
         .beforeAndAfterIcon = "item_sunglass",
         .attachments = {{.name = "running_glasses", .slot = "glasses"}}},
        {.name = "Running Sneakers",
         .minigameType = MinigameType::cardio,
         .bonus = 60,
         .lvlToUnlock = 2,
         .price = 400,
         .product = kProductEquipmentSneakers,
         .description = "+ 60% ",
         .descriptionIcon = "cardioAndCoins",
         .icon = "icon_sneakers",
         .shopIcon = "shop_icon_sneakers",
         .beforeAndAfterIcon = "item_runningshoes",
         .attachments = {{.name = "running_shoes", .slot = "shoes1"},
                         {.name = "running_shoes", .slot = "shoes2"}}},
        {.name = "Visor",
         .minigameType = MinigameType::cardio,
         .bonus = 100,
         .lvlToUnlock = 6,
         .price = 600,
         .product = kProductEquipmentVisor,
         .description = "+ 100% ",
         .descriptionIcon = "cardioAndCoins",
         .icon = "icon_visor",
         .shopIcon = "shop_icon_visor",
         .beforeAndAfterIcon = "item_visor",
         .attachments = {{.name = "m_visor_1", .slot = "headband"}}},
        {.name = "Weightlifting Belt",
         .minigameType = MinigameType::muscle,
         .bonus = 40,
         .lvlToUnlock = 0,
         .price = 200,
         .product = kProductEquipmentBelt,
         .description = "+ 40% ",
         .descriptionIcon = "muscleAndCoins",
         .icon = "icon_belt",
         .shopIcon = "shop_icon_belt",
         .beforeAndAfterIcon = "item_belt",
         .attachments = {{.unissexName = "waist", .slot = "waist"}}},
        {.name = "Wristband",
         .minigameType = MinigameType::muscle,
         .bonus = 60,
         .lvlToUnlock = 4,
         .price = 400,
         .product = kProductEquipmentWristband,
         .description = "+ 60% ",
         .descriptionIcon = "muscleAndCoins",
         .icon = "icon_wrist",
         .shopIcon = "shop_icon_wrist",
         .beforeAndAfterIcon = "item_wrist",
         .attachments = {{.unissexName = "wrist1", .slot = "wrist1"},
                         {.unissexName = "wrist2", .slot = "wrist2"}}},
        {.name = "Knee Pads",
         .minigameType = MinigameType::muscle,
         .bonus = 100,
         .lvlToUnlock = 8,
         .price = 600,
         .product = kProductEquipmentKnee,
         .description = "+ 100% ",
         .descriptionIcon = "muscleAndCoins",
         .icon = "icon_knee",
         .shopIcon = "shop_icon_knee",
         .beforeAndAfterIcon = "item_knee",
         .attachments = {{.unissexName = "knee1", .slot = "knee1"},
                         {.unissexName = "knee2", .slot = "knee2"}}},
        {.name = "Headband",
         .minigameType = MinigameType::fat,
         .bonus = 40,
         .lvlToUnlock = 0,
         .price = 200,
         .product = kProductEquipmentHeadband,
         .description = "+ 40% ",
         .descriptionIcon = "fatAndCoins",
         .icon = "icon_headband",
         .shopIcon = "shop_icon_headband",
         .beforeAndAfterIcon = "item_headband",
         .attachments = {{.name = "m_headband_1", .slot = "headband"}}},
        {.name = "Pro Equipments",
         .minigameType = MinigameType::fat,
         .bonus = 60,
         .lvlToUnlock = 5,
         .price = 400,
         .product = kProductEquipmentRope,
         .description = "+ 60% ",
         .descriptionIcon = "fatAndCoins",
         .shopIcon = "shop_icon_tire_rope",
         .beforeAndAfterIcon = "item_rope",
         .ropeIcon = "icon_rope",
         .tireIcon = "icon_tire",
         .ropeImageName = "tile_rope2",
         .tireImageName = "tire_gold"},
        {.name = "Jumping Shoes",
         .minigameType = MinigameType::fat,
         .bonus = 100,
         .lvlToUnlock = 10,
         .price = 600,
         .product = kProductEquipmentShoe,
         .description = "+ 100% ",
         .descriptionIcon = "fatAndCoins",
         .icon = "icon_shoe",
         .shopIcon = "shop_icon_shoes",
         .beforeAndAfterIcon = "item_jumpigshoes",
         .attachments = {{.name = "jumping_shoes", .slot = "shoes1"},
                         {.name = "jumping_shoes", .slot = "shoes2"}}},
    };
    return kEquipments;
}

// Runs one scan of the catalogue for each type. The groups follow kMinigameTypes, which lists
// cardio, muscle and fat just as the catalogue first meets them; reordering either one alone would
// break the order that the header promises.
std::vector<EquipmentsOfType> getEquipmentsByType() {
    std::vector<EquipmentsOfType> byType;
    byType.reserve(std::size(kMinigameTypes));
    for (const MinigameType type : kMinigameTypes) {
        // A type without gadgets would still get its group, with an empty list.
        byType.push_back({type, getEquipmentsOfType(type)});
    }
    return byType;
}

// Keeps the catalogue's order, so cardio gives Running Glasses, Running Sneakers and Visor, from
// the cheapest to the dearest.
std::vector<const Equipment*> getEquipmentsOfType(MinigameType type) {
    std::vector<const Equipment*> ofType;
    for (const Equipment& equipment : equipments()) {
        // The loop variable must stay a reference: the address of a copy would dangle after each
        // turn.
        if (equipment.minigameType == type) ofType.push_back(&equipment);
    }
    return ofType;
}

// The product strings come from the constants of ProductNames.hpp, so a changed constant is
// followed here without touching the lookup.
const Equipment* getEquipmentByProduct(std::string_view product) {
    return findBy(&Equipment::product, product);
}

// The match is exact, including case and spaces: "Visor" is found, "visor" gives null.
const Equipment* getEquipmentByName(std::string_view name) {
    return findBy(&Equipment::name, name);
}

}  // namespace game::EquipmentData
