#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "qvlibrary/ads/loading/CachingQueue.hpp"
#include "qvlibrary/ads/loading/ScreenCaches.hpp"
#include "qvlibrary/ads/managers/Impressions.hpp"

namespace qv {

/// Decides whether an interstitial is shown when a screen asks for one, and keeps one loaded for
/// each screen. A screen that the ad document does not name is served as "defaultScreen".
class QVInterstitial {
public:
    QVInterstitial();

    /// From now on only the debug network serves.
    void setDebugMode(bool enabled);
    void setConfiguration(const InterstitialSettings& settings) { settings_ = settings; }
    void addNetwork(const NetworkEntry& entry);

    /// Comes after the settings and the networks, and starts the first loads.
    void addScreensInfo(const ScreenEntries& screens);

    /// True when an interstitial is shown, or is being loaded to be shown.
    bool showInterstitial(const std::string& screenName);

    /// The cached ad that the screen would show, or null.
    Ref<AdObject> hasInterstitialReady(const std::string& screenName);

    void ignorePendingInterstitial() { mayDisplay_.clear(); }

    /// The network whose interstitial is on display, or null.
    const AdNetworkModule* isOnScreen() const { return onDisplay_; }

    void printDebugInformation() const;

private:
    struct ScreenState {
        ScreenEntry rules;
        int sessionImpressions = 0;
    };

    void configureScreen(const std::string& screen, const ScreenEntry& entry);
    std::string servedAs(const std::string& screenName) const;
    void loadScreen(const std::string& screen, const CachingQueue::Outcome& outcome);
    void queueEmptyScreens();

    std::int64_t countUp(const char* counter);
    const char* reasonToRefuse(const std::string& screen, std::int64_t showCount) const;
    bool isCutOff(const ScreenEntry& rules) const;
    bool displayIfAllowed(const std::string& screen);
    void display(const Ref<AdObject>& ad, const std::string& screen);

    void close();
    void resume(Seconds away);
    void validateCaches();

    InterstitialSettings settings_;
    bool debugMode_ = false;
    std::map<std::string, ScreenState> screens_;
    ScreenCaches caches_;
    CachingQueue queue_;
    std::set<std::string> mayDisplay_;  ///< The screens whose request still stands.

    const AdNetworkModule* onDisplay_ = nullptr;
    std::optional<Millis> lastDisplayTime_;
    Impressions impressions_{AdType::interstitial};
    Json savedCounters_;

    Timer onDisplayTimeout_;
    Timer queueRestart_;
    Connection timeAway_;
    Lifetime lifetime_;
};

}  // namespace qv
