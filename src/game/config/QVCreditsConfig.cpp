#include "game/config/QVCreditsConfig.hpp"

#include "game/config/economy/VideoOfferManagerConfig.hpp"

namespace game {
namespace {

Balances initialCredits() {
    return {{kCreditNoAds, 0},
            {kCreditSoftCurrency, 0},
            {kCreditVideoOffer, videoOfferManagerConfig().maxTrials}};
}

}  // namespace

QVCreditsConfig creditsConfig() {
    return {.initialCredits = initialCredits};
}

}  // namespace game
