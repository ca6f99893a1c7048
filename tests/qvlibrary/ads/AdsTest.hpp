#pragma once

#include <list>
#include <map>

#include "qvlibrary/ads/registry/NetworkLoader.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "support/AnalyticsLog.hpp"
#include "support/LibraryTest.hpp"

namespace qv {

/// A network that notes what it is asked and leaves every answer to the test.
struct ManualNetwork : AdNetworkModule {
    explicit ManualNetwork(std::vector<std::string>& calls) : log(calls) {}

    bool init(const Json&, const TypeCallbacks& typeCallbacks) override {
        callbacks[typeOf(typeCallbacks)] = typeCallbacks;
        return true;
    }

    void showBanner(Vec2, AnchorPoint, BannerAnswer answer) override {
        note("show");
        bannerAnswer = std::move(answer);
    }
    void hideBanner() override { note("hide"); }

    void prepareInterstitial(const std::string& screen, AdAnswer answer) override {
        note("prepare " + screen);
        adAnswer = std::move(answer);
    }
    Ref<AdObject> getPreparedInterstitial(const std::string&) override { return prepared; }
    void displayInterstitial(const Ref<AdObject>&, const std::string& screen) override {
        note("display " + screen);
        if (displayFails) throw std::runtime_error("the ad could not be shown");
    }
    bool validateCache(const Ref<AdObject>&) override { return false; }

    void prepareIncentivizedInterstitial(AdAnswer answer) override {
        note("prepare video");
        adAnswer = std::move(answer);
    }
    void showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) override {
        note("play");
        to<IncentivizedCallbacks>().invalidate(ad);
        rewardAnswer = std::move(answer);
    }

    void enableMoreGamesCache() override { note("cache page"); }
    void showMoreGames() override { note("page"); }

    template <class Callbacks>
    const Callbacks& to() {
        return std::get<Callbacks>(callbacks.at(Callbacks::kType));
    }

    void note(const std::string& call) { log.push_back(name() + " " + call); }

    std::vector<std::string>& log;
    std::map<AdType, TypeCallbacks> callbacks;
    Ref<AdObject> prepared;  ///< What it holds ready, whatever the screen.
    bool displayFails = false;
    BannerAnswer bannerAnswer;
    AdAnswer adAnswer;
    RewardAnswer rewardAnswer;
};

/// A library whose ad document a test writes. Its networks are the real ones.
class AdsTest : public support::LibraryTest {
protected:
    void onLaunch() override;

    /// Starts the ads with this text as the server's answer.
    void serve(const std::string& document);

    /// Counts the posts of a signal, until the end of the test.
    const int& count(const Signal<>& signal);

    /// The parameters of the analytics events of that name since the last call.
    static std::vector<Json> takeEvents(std::string_view name);

    void leaveFor(Seconds time);

private:
    std::list<int> counts_;
};

/// The same with manual networks, under the names "adx", "adx-N", "chartboost" and "vungle".
class ManualAdsTest : public AdsTest {
protected:
    void onLaunch() override;

    static ManualNetwork& network(const std::string& name) {
        return dynamic_cast<ManualNetwork&>(*require<NetworkLoader>().getInstance(name));
    }

    std::vector<std::string> takeLog() { return std::exchange(log_, {}); }

private:
    std::vector<std::string> log_;
};

}  // namespace qv
