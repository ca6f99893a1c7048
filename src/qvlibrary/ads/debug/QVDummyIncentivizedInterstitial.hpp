#pragma once

#include <vector>

#include "qvlibrary/ads/networks/ReadyVideo.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// A countdown in place of a rewarded video. The parameter "downloadDelay" is its time to load.
class QVDummyIncentivizedInterstitial : public AdNetworkModule, private TimerControls {
public:
    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) override;
    /// The library draws it, so it is always there.
    bool isAvailable() const { return true; }
    void simulateAutoCache(AdType networkType) override;
    void prepareIncentivizedInterstitial(AdAnswer answer) override;
    void showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) override;

private:
    static constexpr Millis kDefaultDownloadDelay = 2000ms;

    void finishDownload();

    Millis downloadDelay_ = kDefaultDownloadDelay;
    bool autoCache_ = false;
    ReadyVideo video_;
    std::vector<AdAnswer> waiting_;  ///< For the download in progress.
    Lifetime lifetime_;
};

}  // namespace qv
