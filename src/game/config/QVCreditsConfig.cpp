#include "game/config/QVCreditsConfig.hpp"

namespace game {
namespace {

constexpr double kDefaultVideoOffers = 3;

double dailyVideoOffers() {
    return kDefaultVideoOffers;
}

Balances initialCredits() {
    return {{kCreditNoAds, 0}, {kCreditSoftCurrency, 0}, {kCreditVideoOffer, dailyVideoOffers()}};
}

}  // namespace

QVCreditsConfig creditsConfig() {
    return {.initialCredits = initialCredits};
}

}  // namespace game
