#pragma once

#include <optional>

#include "qvlibrary/ads/registry/AdNetworkModule.hpp"
#include "qvlibrary/core/TimerControls.hpp"

namespace qv {

/// Keeps at most one banner on the screen. It draws the network by weight, runs one load at a
/// time, falls back on the other networks when a load fails, and replaces the banner now and then.
class QVBanner : private TimerControls {
public:
    void addNetwork(const NetworkEntry& entry);
    void setConfiguration(const BannerSettings& settings) { settings_ = settings; }

    /// From now on only the debug network serves.
    void setDebugMode(bool enabled);

    /// While a load is in flight, the request waits for its end.
    void showBanner();
    void hideBanner();

    // Both hold from the next banner on.
    void setBannerPosition(Vec2 position) { position_ = position; }
    void setAnchorPoint(AnchorPoint anchorPoint) { anchorPoint_ = anchorPoint; }

private:
    /// The state of the current network's load.
    enum class Lock { none, waiting, canceled };

    AdNetworkModule* start(const NetworkEntry& entry);
    void load(AdNetworkModule* network);
    void bannerLoadedCallback(const AdNetworkModule* network, bool loaded);
    void keepLoadedBanner();
    void dropLoad();
    void displayBackFillNetwork();
    void sendBlockUiNotification();

    BannerSettings settings_;
    NetworkList networks_;
    AdNetworkModule* debugNetwork_ = nullptr;
    Vec2 position_;
    AnchorPoint anchorPoint_;

    AdNetworkModule* current_ = nullptr;
    Lock lock_ = Lock::none;
    bool active_ = false;  ///< From the start of a load until the next hide.
    std::optional<AdNetworkModule*> nextRequest_;  ///< Holds null when no network was drawn.
    NetworkList usedBackfill_;
    Lifetime lifetime_;
};

}  // namespace qv
