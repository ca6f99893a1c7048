#include "game/config/QVCreditsConfig.hpp"

#include "qvlibrary/analytics/tags/QVTagsManager.hpp"

namespace game {
namespace {

constexpr double kDefaultVideoOffers = 3;

double dailyVideoOffers() {
    return tags()
        .getTable("kEnergyConstants")
        .getNumber("kIncentivizedOfferDailyLimit", kDefaultVideoOffers);
}

Balances initialCredits() {
    return {{kCreditNoAds, 0}, {kCreditSoftCurrency, 0}, {kCreditVideoOffer, dailyVideoOffers()}};
}

}  // namespace

QVCreditsConfig creditsConfig() {
    return {.initialCredits = initialCredits};
}

}  // namespace game
