#pragma once

#include "game/config/Prelude.hpp"
#include "qvlibrary/economy/QVCredits.hpp"

namespace game {

/// Above 0, ads are off. Every real-money product grants one.
inline constexpr char kCreditNoAds[] = "kCreditNoAds";

/// The coins.
inline constexpr char kCreditSoftCurrency[] = "kCreditSoftCurrency";

/// The day's allowance of rewarded videos.
inline constexpr char kCreditVideoOffer[] = "kCreditVideoOffer";

QVCreditsConfig creditsConfig();

}  // namespace game
