#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/Geometry.hpp"
#include "engine/base/Lifetime.hpp"
#include "engine/native/Plugins.hpp"

namespace engine {

/// What an ad plug-in is started with. Each network fills the few that it knows.
struct AdPluginIds {
    std::optional<std::string> appId;
    std::optional<std::string> appSignature;
    std::optional<std::string> devId;
    std::optional<std::string> bannerId;
    std::optional<std::string> interstitialId;
    std::optional<std::string> rewardedId;
    std::optional<std::string> clientOptions;
    std::optional<std::string> advertisingId;
};

struct BannerRequest {
    Vec2 corner;  ///< The top left one, in native points unless the next member says otherwise.
    bool inContentUnits = false;
    std::optional<std::string> bannerId;
    std::optional<bool> onPhone;
    std::optional<std::string> sizeName;
};

/// The place for which an interstitial is loaded; nothing for a network that has only one.
using AdLocation = std::optional<std::string>;

/// What an ad plug-in can report. A plug-in calls them through `callIfSet`.
struct AdReports {
    using Flag = std::function<void(bool)>;

    Flag bannerLoaded;  ///< Once for each `showBanner`.
    Action bannerClicked;
    Action blockInterface;  ///< Before a banner's action covers the application.

    std::function<void(bool loaded, const AdLocation&)> interstitialLoaded;
    Action interstitialClosed;
    Action interstitialClicked;
    Action interstitialInvalidated;
    Action removeBackKeyListener;

    Flag incentivizedLoaded;
    Flag incentivizedClosed;  ///< True only for a video that was watched to its reward.
    Action incentivizedClicked;
    Flag incentivizedAvailabilityChanged;

    Action videoStarted;
    Action videoStopped;

    Action moreGamesClosed;
    Action moreGamesFailed;
};

/// The native side of one ad network. What its network does not serve, a plug-in leaves alone.
/// Each registration replaces the one before it.
class QVNAdPlugin : public Plugin {
public:
    virtual void init(const AdPluginIds& ids) = 0;
    virtual void setAutorefresh(bool /*enabled*/) {}

    virtual void showBanner(const BannerRequest& /*request*/) {}

    /// Also keeps a banner that is still loading from appearing.
    virtual void hideBanner() {}

    virtual void cacheInterstitial(const AdLocation& /*location*/) {}
    virtual bool hasInterstitialReady(const AdLocation& /*location*/) { return false; }
    virtual void showInterstitial(const AdLocation& /*location*/) {}

    virtual void cacheIncentivizedInterstitial() {}
    virtual bool hasIncentivizedInterstitialReady() { return false; }
    virtual void showIncentivizedInterstitial() {}

    virtual void enableMoreGamesCache() {}
    virtual void showMoreGames() {}

    virtual void backKeyPressed() {}

    /// Whether it tells, through `removeBackKeyListener`, that its interstitial has gone.
    virtual bool offersRemoveBackKeyListener() const { return false; }

    void registerBannerLoadedCallback(AdReports::Flag f) { reports_.bannerLoaded = std::move(f); }
    void registerBannerClickedCallback(Action f) { reports_.bannerClicked = std::move(f); }
    void registerBlockInterface(Action f) { reports_.blockInterface = std::move(f); }

    void registerInterstitialLoadedCallback(std::function<void(bool, const AdLocation&)> f) {
        reports_.interstitialLoaded = std::move(f);
    }
    void registerInterstitialClosedCallback(Action f) {
        reports_.interstitialClosed = std::move(f);
    }
    void registerInterstitialClickedCallback(Action f) {
        reports_.interstitialClicked = std::move(f);
    }
    void registerInterstitialInvalidatedCallback(Action f) {
        reports_.interstitialInvalidated = std::move(f);
    }
    void registerRemoveBackKeyListener(Action f) { reports_.removeBackKeyListener = std::move(f); }

    void registerIncentivizedInterstitialLoadedCallback(AdReports::Flag f) {
        reports_.incentivizedLoaded = std::move(f);
    }
    void registerIncentivizedInterstitialClosedCallback(AdReports::Flag f) {
        reports_.incentivizedClosed = std::move(f);
    }
    void registerIncentivizedInterstitialClickedCallback(Action f) {
        reports_.incentivizedClicked = std::move(f);
    }
    void registerIncentivizedInterstitialAvailabilityChangedCallback(AdReports::Flag f) {
        reports_.incentivizedAvailabilityChanged = std::move(f);
    }

    void registerVideoCallbacks(Action start, Action stop) {
        reports_.videoStarted = std::move(start);
        reports_.videoStopped = std::move(stop);
    }

    void registerMoreGamesClosedCallback(Action f) { reports_.moreGamesClosed = std::move(f); }
    void registerMoreGamesFailCallback(Action f) { reports_.moreGamesFailed = std::move(f); }

protected:
    const AdReports& reports() const { return reports_; }

private:
    AdReports reports_;
};

/// The native side of a network that can run several times over, each with ids of its own.
class QVNAdPluginFactory : public Plugin {
public:
    static constexpr const char* kAdXName = "QVNAdXFactory";

    /// Adds a new `QVNAdPlugin` to the plug-ins, and gives its name.
    virtual std::string newInstance() = 0;
};

}  // namespace engine
