#pragma once

#include "qvlibrary/ads/networks/PluginNetwork.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// One video, which its plug-in loads without being asked, and which is shown either as an
/// interstitial or for a reward. Using it for one withdraws it from the other.
class QVVungle : public PluginNetwork {
public:
    QVVungle() : PluginNetwork(findAdPlugin("QVNVungle")) {}

    void prepareInterstitial(const std::string&, AdAnswer answer) override {
        prepareVideoObject(std::move(answer));
    }
    Ref<AdObject> getPreparedInterstitial(const std::string&) override {
        return getPreparedVideoObject();
    }
    void displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) override;
    bool validateCache(const Ref<AdObject>& ad) override;

    void prepareIncentivizedInterstitial(AdAnswer answer) override {
        prepareVideoObject(std::move(answer));
    }
    void showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) override;

private:
    bool start(const Json& networkParams) override;
    void onAvailabilityChanged(bool available);

    Ref<AdObject> getPreparedVideoObject();
    void prepareVideoObject(AdAnswer answer);

    /// Lets go of the video. The interstitial manager is not told of one that it shows itself.
    void consumeVideoObject(std::optional<AdType> source = {});

    Ref<AdObject> videoStorage_;
    RewardAnswer reward_;
    TimerControls timers_;
};

}  // namespace qv
