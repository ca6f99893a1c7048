#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/time/Timers.hpp"
#include "qvlibrary/ads/loading/AdObjectLoader.hpp"
#include "qvlibrary/ads/loading/AdObjectStorage.hpp"
#include "qvlibrary/ads/loading/NetworkOrdering.hpp"
#include "qvlibrary/ads/managers/Impressions.hpp"

namespace qv {

/// Keeps rewarded videos ready, and plays one when the game offers a reward for it.
class QVIncentivizedInterstitial {
public:
    QVIncentivizedInterstitial();

    /// From now on only the debug network serves.
    void setDebugMode(bool enabled);
    void setConfiguration(const IncentivizedSettings& settings);
    void addNetwork(const NetworkEntry& entry);

    /// Comes after the networks, and starts the first load.
    void setup();

    /// Answers at most once: when the video closes, or soon with false if another ad is on the
    /// screen. With no video to play there is no answer.
    void showIncentivizedInterstitial(RewardAnswer answer);

    bool hasOfferAvailable() const { return ordering_ && !storage_.isEmpty(); }
    bool isOnScreen() const { return videoOnScreen_.has_value(); }

private:
    void fillCache();
    void fillCacheSoon();
    void refuse(std::string_view reason, RewardAnswer answer);
    Ref<AdObject> getAdObjectToDisplay() const;
    void displayAdObject(const Ref<AdObject>& ad, RewardAnswer answer);
    void endVideo(const std::string& impressionId);

    bool debugMode_ = false;
    std::optional<NetworkOrdering> ordering_;
    AdObjectLoader loader_;
    AdObjectStorage storage_;
    bool loadingInProgress_ = false;
    bool announcedLoaded_ = false;

    std::optional<std::string> videoOnScreen_;  ///< Its impression id.
    Impressions impressions_{AdType::incentivizedInterstitial};

    Timer videoTimeout_;
    Timer refill_;
    std::vector<Timer> refusals_;
    Connection timeAway_;
    Lifetime lifetime_;
};

}  // namespace qv
