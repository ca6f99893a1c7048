/*
 * Sets up the daily allowance of rewarded videos, with a limit that a tag can change and 3 as the
 * default. `creditsConfig` uses the same limit as the starting balance.
 */
#include "game/config/economy/VideoOfferManagerConfig.hpp"

#include "game/config/QVCreditsConfig.hpp"
#include "qvlibrary/analytics/tags/QVTagsManager.hpp"

namespace game {

QVTrialsManager::Params videoOfferManagerConfig() {
    constexpr double kDefaultVideoOffers = 3;
    // Used for both the refill and the maximum, so unused videos do not add up beyond one day's
    // worth.
    const double dailyLimit = tags()
                                  .getTable("kEnergyConstants")
                                  .getNumber("kIncentivizedOfferDailyLimit", kDefaultVideoOffers);
    return {.key = "VideoOfferManagerKey",
            .trialsCredit = kCreditVideoOffer,
            .trialsForUpdate = dailyLimit,
            .maxTrials = dailyLimit,
            .updateTime = std::chrono::hours(24)};
}

}  // namespace game
