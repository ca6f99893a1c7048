#pragma once

#include "engine/native/EventAdPlugins.hpp"
#include "qvlibrary/ads/networks/MediaBrixLoads.hpp"
#include "qvlibrary/ads/networks/PluginNetwork.hpp"

namespace qv {

/// Interstitials and rewarded videos on iOS and Android devices. Each screen is mapped to one of
/// the plug-in's placements: a "Rally" is an interstitial and a "Rescue" a rewarded video. Nothing
/// works until the plug-in has said that it is started.
class QVMediaBrix : public AdNetworkModule {
public:
    bool init(const Json& networkParams, const TypeCallbacks& typeCallbacks) override;
    /// The network cannot load without its plug-in, so it is always there.
    bool isAvailable() const { return true; }
    void simulateAutoCache(AdType networkType) override;

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override;
    Ref<AdObject> getPreparedInterstitial(const std::string& screen) override;
    void displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) override;
    bool validateCache(const Ref<AdObject>& ad) override;

    void prepareIncentivizedInterstitial(AdAnswer answer) override;
    void showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) override;

private:
    // Each of these two warns in the operation's name when it gives nothing.
    bool checkInitialized(std::string_view operation) const;
    std::optional<std::string> placementOf(std::string_view operation,
                                           const std::string& screen) const;

    void invalidatePlacement(const std::string& placement);

    void adListener(const AdPluginEvent& event);
    void onLoadEnded(const AdPluginEvent& event, bool loaded);
    void onReward(const AdPluginEvent& event);
    void onClosed(const AdPluginEvent& event);

    Ref<MediaBrixPlugin> plugin_ = requireAdPlugin<MediaBrixPlugin>(MediaBrixPlugin::kName);
    bool initialized_ = false;
    std::map<std::string, std::string> placements_;  ///< By screen.
    InterstitialCallbacks interstitialCallbacks_;
    IncentivizedCallbacks videoCallbacks_;
    bool keepsVideoReady_ = false;
    MediaBrixLoads loads_;
    Lifetime lifetime_;
};

}  // namespace qv
