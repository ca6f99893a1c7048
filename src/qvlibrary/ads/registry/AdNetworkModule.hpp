#pragma once

#include <map>
#include <string>
#include <vector>

#include "qvlibrary/ads/AdDocument.hpp"
#include "qvlibrary/ads/registry/TypeCallbacks.hpp"

namespace qv {

class NativeAdView;

using BannerAnswer = std::function<void(bool loaded)>;
using RewardAnswer = std::function<void(bool giveReward)>;

/// What the managers ask of an ad network. A network overrides the operations of the types that
/// it serves; the others have no ad to give. Any answer may come inside the call.
class AdNetworkModule {
public:
    AdNetworkModule() = default;
    virtual ~AdNetworkModule() = default;
    AdNetworkModule(const AdNetworkModule&) = delete;
    AdNetworkModule& operator=(const AdNetworkModule&) = delete;

    /// Called once for each ad type: it takes that type's callbacks every time, and starts the
    /// native side only once. Gives whether the network is ready; bad parameters may throw.
    virtual bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) = 0;

    /// For rewarded videos: prepares one now, and the next whenever one has closed.
    virtual void simulateAutoCache(AdType /*networkType*/) {}

    /// Puts the banner's anchor point on a position in content units.
    virtual void showBanner(Vec2 /*position*/, AnchorPoint /*anchorPoint*/, BannerAnswer answer) {
        answer(false);
    }
    virtual void hideBanner() {}

    virtual void prepareInterstitial(const std::string& /*screen*/, AdAnswer answer) {
        answer(nullptr);
    }
    virtual Ref<AdObject> getPreparedInterstitial(const std::string& /*screen*/) { return nullptr; }

    /// Shows the ad if it is the one that is held, and later calls `close`.
    virtual void displayInterstitial(const Ref<AdObject>& /*ad*/, const std::string& /*screen*/) {}

    /// False, dropping the ad, when the native side no longer has it.
    virtual bool validateCache(const Ref<AdObject>& /*ad*/) { return true; }

    /// Every ready video also goes to `available`.
    virtual void prepareIncentivizedInterstitial(AdAnswer answer) { answer(nullptr); }

    /// Plays the video if it is the one that is held, hands it to `invalidate`, and answers once
    /// when it closes.
    virtual void showIncentivizedInterstitial(const Ref<AdObject>& /*ad*/, RewardAnswer) {}

    virtual void enableMoreGamesCache() {}

    /// Ends in either `close` or `fail`.
    virtual void showMoreGames() {}

    virtual void prepareNative(const std::string& /*screen*/, AdAnswer answer) { answer(nullptr); }

    /// Builds the view of an ad that `prepareNative` gave; that counts as its impression.
    virtual Ref<NativeAdView> createNative(const Ref<AdObject>& /*ad*/,
                                           const std::string& /*screen*/, const Json& /*params*/) {
        return nullptr;
    }

    /// The network name that the registry was last asked for.
    const std::string& name() const { return name_; }

    void addConfiguration(AdType type, NetworkConfiguration configuration) {
        configurations_[type] = configuration;
    }

    void addExtraConfiguration(AdType type, const std::string& screen,
                               NetworkConfiguration configuration) {
        screenConfigurations_[{type, screen}] = configuration;
    }

    /// The type's numbers, with those that the screen has of its own laid over them.
    NetworkConfiguration getConfiguration(AdType type, const std::string& screen) const;

private:
    friend class NetworkLoader;

    std::string name_;
    std::map<AdType, NetworkConfiguration> configurations_;
    std::map<std::pair<AdType, std::string>, NetworkConfiguration> screenConfigurations_;
};

/// The registry owns the networks, for the whole launch.
using NetworkList = std::vector<AdNetworkModule*>;

std::string toText(const AdNetworkModule& network);

}  // namespace qv
