#pragma once

#include <set>
#include <string>
#include <vector>

#include "desktop/Prelude.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/native/QVNAdPlugin.hpp"
#include "engine/time/Timers.hpp"

namespace engine {
class Group;
}

namespace desktop {

/// The native side of any ad network. Its ads are placeholders, and nothing leaves the machine.
class AdPluginStandIn : public Noting<QVNAdPlugin> {
public:
    enum class Load { succeeds, fails, neverAnswers };

    /// How it behaves from now on.
    struct Script {
        Load banner = Load::succeeds;
        Load interstitial = Load::succeeds;
        Load video = Load::succeeds;
        Millis loadTime = 100ms;

        /// It keeps one video loaded without being asked, which can be shown as an interstitial
        /// too.
        bool preloads = false;

        /// Without it nothing is drawn, and an ad stays open until its close is sent by hand.
        bool draws = true;
    };

    using Noting::Noting;

    Script script;

    /// For sending a report by hand: late, twice, or unasked.
    using QVNAdPlugin::reports;

    /// Drops what has been loaded, without a word.
    void expireAds();

    void init(const AdPluginIds& ids) override;
    void setAutorefresh(bool enabled) override;

    void showBanner(const BannerRequest& request) override;
    void hideBanner() override;

    // Without a location, these two mean whichever interstitial is loaded.
    bool hasInterstitialReady(const AdLocation& location) override;
    void showInterstitial(const AdLocation& location) override;
    void cacheInterstitial(const AdLocation& location) override;

    void cacheIncentivizedInterstitial() override;
    bool hasIncentivizedInterstitialReady() override { return videoReady_; }
    void showIncentivizedInterstitial() override;

    void enableMoreGamesCache() override { note("enableMoreGamesCache"); }
    void showMoreGames() override;

    void backKeyPressed() override { note("backKeyPressed"); }
    bool offersRemoveBackKeyListener() const override { return true; }

private:
    void load(Load outcome, AdReports::Flag onEnd);
    void preload();
    void useVideo();

    bool bannerWanted_ = false;
    int bannersShown_ = 0;
    Ref<Group> banner_;
    std::set<AdLocation> readyInterstitials_;
    bool videoReady_ = false;
    std::vector<Timer> loads_;
    Lifetime lifetime_;
};

}  // namespace desktop
