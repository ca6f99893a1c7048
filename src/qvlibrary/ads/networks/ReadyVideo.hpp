#pragma once

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"

namespace qv {

/// The one rewarded video that a network holds ready, and the reward of the one that is playing.
class ReadyVideo {
public:
    IncentivizedCallbacks callbacks;

    /// Answers at once with the video that is held. Otherwise it runs the request, and the answer
    /// hears every report from now on; without a request it fails.
    void prepare(AdAnswer answer, const Action& request);

    /// The native side's report, asked for or not. A new video withdraws the one held before.
    void onLoaded(bool loaded);

    /// For a native side that tells whether it has a video: one that is held stays, or is
    /// withdrawn.
    void onAvailable(bool available);

    /// Answers the waiting request with the video that is held, or with a failure.
    void answerRequest(bool loaded) const;

    const Ref<AdObject>& held() const { return video_; }

    /// Gives whether it is the video that is held, and if so keeps the reward for its close.
    bool play(const Ref<AdObject>& video, RewardAnswer reward);

    /// Withdraws the video in order to play it, and gives whether it was the one held.
    bool take(const Ref<AdObject>& video, RewardAnswer reward);

    /// Answers for the video that is playing; a repeated report finds nobody to pay.
    void onClosed(bool giveReward) { callIfSet(std::exchange(reward_, {}), giveReward); }

private:
    Ref<AdObject> video_;
    AdAnswer answer_;
    RewardAnswer reward_;
};

}  // namespace qv
