/*
 * Lists string constants whose text repeats the identifier, so a name met in data leads straight
 * to its constant. adsConfig, for one, passes kProductRemoveAds on as the product that removes the
 * ads. The compiler does not tie the text to the identifier: renaming one leaves the other as it
 * was, and both have to be edited together to keep the match.
 */
#pragma once

/// The names of the catalogue's products.
namespace game {

inline constexpr char kProductRemoveAds[] = "kProductRemoveAds";
inline constexpr char kProductAdditionalSlot[] = "kProductAdditionalSlot";
inline constexpr char kProductVideoOffer[] = "kProductVideoOffer";

// This pack stands beside the numbered ones under a name of its own, so code that built names from
// a number, 1 to 4, would not reach it. The energy packs repeat this arrangement.
inline constexpr char kProductCoinPackIncentivizedReward[] = "kProductCoinPackIncentivizedReward";
inline constexpr char kProductCoinPack1[] = "kProductCoinPack1";
inline constexpr char kProductCoinPack2[] = "kProductCoinPack2";
inline constexpr char kProductCoinPack3[] = "kProductCoinPack3";
inline constexpr char kProductCoinPack4[] = "kProductCoinPack4";

inline constexpr char kProductEnergyPackIncentivizedReward[] =
    "kProductEnergyPackIncentivizedReward";
inline constexpr char kProductEnergyPack1[] = "kProductEnergyPack1";
inline constexpr char kProductEnergyPack2[] = "kProductEnergyPack2";
inline constexpr char kProductEnergyPack3[] = "kProductEnergyPack3";
inline constexpr char kProductEnergyPack4[] = "kProductEnergyPack4";

// Shakes run from 1 to 4 like the packs, but with no reward entry.
inline constexpr char kProductShake1[] = "kProductShake1";
inline constexpr char kProductShake2[] = "kProductShake2";
inline constexpr char kProductShake3[] = "kProductShake3";
inline constexpr char kProductShake4[] = "kProductShake4";

inline constexpr char kProductPromotionalBigBundle[] = "kProductPromotionalBigBundle";
inline constexpr char kProductBigBundle[] = "kProductBigBundle";
inline constexpr char kProductCardioBundle[] = "kProductCardioBundle";
inline constexpr char kProductMuscleBundle[] = "kProductMuscleBundle";
inline constexpr char kProductFatBundle[] = "kProductFatBundle";

inline constexpr char kProductEquipmentBelt[] = "kProductEquipmentBelt";
inline constexpr char kProductEquipmentGlasses[] = "kProductEquipmentGlasses";
inline constexpr char kProductEquipmentWristband[] = "kProductEquipmentWristband";
inline constexpr char kProductEquipmentHeadband[] = "kProductEquipmentHeadband";
inline constexpr char kProductEquipmentKnee[] = "kProductEquipmentKnee";
inline constexpr char kProductEquipmentRope[] = "kProductEquipmentRope";
inline constexpr char kProductEquipmentShoe[] = "kProductEquipmentShoe";
inline constexpr char kProductEquipmentSneakers[] = "kProductEquipmentSneakers";
inline constexpr char kProductEquipmentVisor[] = "kProductEquipmentVisor";

}  // namespace game
