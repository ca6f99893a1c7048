#include "game/config/QVCreditsConfig.hpp"

#include "game/config/economy/VideoOfferManagerConfig.hpp"

namespace game {
namespace {

Balances initialCredits() {
    return {{kCreditNoAds, 0},
            {kCreditSoftCurrency, 0},
            {kCreditVideoOffer, videoOfferManagerConfig().maxTrials}};
}

/// The game never takes a balance below 0, and each is a count of coins, energy, shakes or videos
/// that stays far below 2^53, where a double stops holding every whole number. One outside that
/// range, such as coins of 1e308 or energy of -5, is damage to the saved credits.
bool holdsSaved(std::string_view /*name*/, double balance) {
    constexpr double kLargestExact = 9007199254740992.0;
    return balance >= 0 && balance <= kLargestExact;
}

}  // namespace

QVCreditsConfig creditsConfig() {
    return {.initialCredits = initialCredits, .holdsSaved = holdsSaved};
}

}  // namespace game
