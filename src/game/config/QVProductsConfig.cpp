/*
 * Lists the shop's products, each made by a helper that fixes how it is paid for. `inApp` products
 * have a store id and grant credits, `priced` ones charge credits the player already holds, and
 * `reward` ones only describe what a video gives. Store ids are put together from the Android
 * bundle id during the call, so `configQV()` must be set up before `productsConfig` is called.
 */
#include "game/config/QVProductsConfig.hpp"

#include "game/config/QVCreditsConfig.hpp"
#include "qvlibrary/core/QVConfig.hpp"

namespace game {
namespace {

// A positive quantity serves both ways: it is granted under `purchaseCredits` and taken under
// `chargeCredits`.
CreditAmount coins(double quantity) {
    return {kCreditSoftCurrency, quantity};
}

/// Sold for real money, which also turns the ads off.
QVProduct inApp(std::string name, const std::string& path, CreditAmounts grants = {}) {
    // Added to whatever the caller grants, so coin pack 1 gives 800 coins and one `kCreditNoAds`,
    // while an energy pack, which passes no grants, gives the `kCreditNoAds` alone.
    grants.push_back({kCreditNoAds, 1});
    return {.name = std::move(name),
            .productId = configQV().androidBundle + ".iap." + path,
            .consumable = true,
            .purchaseCredits = std::move(grants)};
}

// Wraps a product that `inApp` has made consumable; removing the ads is the one that uses it.
QVProduct boughtOnce(QVProduct product) {
    product.consumable = false;
    return product;
}

// There is no store id, as no real money is involved. A price may combine several credits: shake 1
// costs one "kCreditShake1" and 120 coins. A video offer costs one unit of the daily allowance
// instead of coins.
QVProduct priced(std::string name, CreditAmounts price) {
    return {.name = std::move(name), .consumable = true, .chargeCredits = std::move(price)};
}

/// Describes what a video is rewarded with; it is never bought.
QVProduct reward(std::string name, CreditAmounts grants = {}) {
    // With no grants, as for the energy reward, the product has an empty credit list and the game
    // must hand out the energy itself.
    return {.name = std::move(name), .consumable = true, .purchaseCredits = std::move(grants)};
}

}  // namespace

QVProductsConfig productsConfig() {
    return {{
        boughtOnce(inApp(kProductRemoveAds, "removeads")),
        priced(kProductAdditionalSlot, {coins(300)}),
        priced(kProductVideoOffer, {{kCreditVideoOffer, 1}}),

        reward(kProductCoinPackIncentivizedReward, {coins(150)}),
        inApp(kProductCoinPack1, "softcurrency.pack1", {coins(800)}),
        inApp(kProductCoinPack2, "softcurrency.pack2", {coins(2200)}),
        inApp(kProductCoinPack3, "softcurrency.pack3", {coins(5000)}),
        inApp(kProductCoinPack4, "softcurrency.pack4", {coins(15000)}),

        reward(kProductEnergyPackIncentivizedReward),
        inApp(kProductEnergyPack1, "energy.pack1"),
        inApp(kProductEnergyPack2, "energy.pack2"),
        inApp(kProductEnergyPack3, "energy.pack3"),
        inApp(kProductEnergyPack4, "energy.pack4"),

        // The diet screen replaces the first charge's name by the slot's own shake credit.
        priced(kProductShake1, {{"kCreditShake1", 1}, coins(120)}),
        priced(kProductShake2, {{"kCreditShake2", 1}, coins(120)}),
        priced(kProductShake3, {{"kCreditShake3", 1}, coins(120)}),
        priced(kProductShake4, {{"kCreditShake4", 1}, coins(40)}),

        inApp(kProductPromotionalBigBundle, "equip.promobigbundle"),
        inApp(kProductBigBundle, "equip.bigbundle"),
        inApp(kProductCardioBundle, "equip.cardiobundle"),
        inApp(kProductMuscleBundle, "equip.musclebundle"),
        inApp(kProductFatBundle, "equip.fatbundle"),

        priced(kProductEquipmentBelt, {coins(200)}),
        priced(kProductEquipmentGlasses, {coins(200)}),
        priced(kProductEquipmentWristband, {coins(400)}),
        priced(kProductEquipmentHeadband, {coins(200)}),
        priced(kProductEquipmentKnee, {coins(600)}),
        priced(kProductEquipmentRope, {coins(400)}),
        priced(kProductEquipmentShoe, {coins(600)}),
        priced(kProductEquipmentSneakers, {coins(400)}),
        priced(kProductEquipmentVisor, {coins(600)}),
    }};
}

}  // namespace game
