/*
 * Lets an `AdPluginStandIn` play two networks that report through events. Calls are passed to it,
 * and its callbacks come back as an `AdPluginEvent` with a phase and a placement. `Translating`
 * holds the listener and two ways to reach it: `tell` speaks at once, from callbacks, and
 * `tellLater` waits for `Frames`, to answer a call that is still running. The listener arrives in
 * `init`, and events before that are dropped.
 */
#include "desktop/standins/ads/EventAdStandIns.hpp"

#include "desktop/standins/ads/AdPluginStandIn.hpp"
#include "desktop/standins/ads/AdStandIns.hpp"
#include "engine/time/Frames.hpp"

namespace desktop {
namespace {

template <class Interface>
class Translating : public Interface {
protected:
    void tell(const std::string& phase, const std::string& placement = {}) const {
        callIfSet(listener_, AdPluginEvent{phase, placement});
    }

    void tellLater(const std::string& phase, const std::string& placement = {}) const {
        // Phase and placement are captured by value, since the references end with this call.
        require<Frames>().post(
            lifetime_.guard([this, phase, placement] { tell(phase, placement); }));
    }

    // Shared with whoever else asks `AdStandIns` for this name, so its script decides what these
    // events say.
    Ref<AdPluginStandIn> ads_ = require<AdStandIns>().named(Interface::kName);
    AdPluginListener listener_;
    Lifetime lifetime_;
};

class MediaBrixStandIn : public Translating<MediaBrixPlugin> {
public:
    void init(AdPluginListener listener, const std::string& appId) override {
        listener_ = std::move(listener);
        ads_->init({.appId = appId});
        ads_->registerInterstitialLoadedCallback([this](bool loaded, const AdLocation& placement) {
            tell(loaded ? "loaded" : "failed", placement.value_or(""));
        });
        // A close report names no placement, so `shown_` supplies the last one passed to `show`.
        // It is read when the ad closes, not when this is registered.
        ads_->registerInterstitialClosedCallback([this] { tell("closed", shown_); });
        ads_->registerIncentivizedInterstitialLoadedCallback(
            [this](bool loaded) { tell(loaded ? "loaded" : "failed", video_); });
        ads_->registerIncentivizedInterstitialClosedCallback([this](bool watched) {
            // A watched video gives "reward" and then "closed"; a skipped one gives "closed"
            // alone.
            if (watched) tell("reward", shown_);
            tell("closed", shown_);
        });
        tellLater("init");
    }

    void load(const std::string& placement) override {
        if (!isVideo(placement)) return ads_->cacheInterstitial(placement);
        // The report of a video's load carries no placement, unlike an interstitial's, so it is
        // kept here for the callback.
        video_ = placement;
        ads_->cacheIncentivizedInterstitial();
    }

    bool isLoaded(const std::string& placement) override {
        return isVideo(placement) ? ads_->hasIncentivizedInterstitialReady()
                                  : ads_->hasInterstitialReady(placement);
    }

    void show(const std::string& placement) override {
        shown_ = placement;
        isVideo(placement) ? ads_->showIncentivizedInterstitial()
                           : ads_->showInterstitial(placement);
        tellLater("displayed", placement);
    }

private:
    // The end of the name decides the kind of ad, and case counts: "Level_Rescue" is a video,
    // "Level_End" and "Level_rescue" are interstitials.
    static bool isVideo(const std::string& placement) { return placement.ends_with("Rescue"); }

    std::string video_;
    std::string shown_;
};

class LeadboltStandIn : public Translating<LeadboltPlugin> {
public:
    // The key is passed as the signature, so the journal shows only that there was one.
    void start(const std::string& apiKey) override { ads_->init({.appSignature = apiKey}); }

    void init(AdPluginListener listener) override {
        listener_ = std::move(listener);
        // These events carry no placement, so the listener is not told which module was meant.
        ads_->registerInterstitialLoadedCallback([this](bool loaded, const AdLocation&) {
            tell(loaded ? "onModuleCached" : "onModuleFailed");
        });
        ads_->registerInterstitialClosedCallback([this] { tell("onModuleClosed"); });
    }

    void loadModuleToCache(const std::string& module) override { ads_->cacheInterstitial(module); }

    void loadModule(const std::string& module) override {
        // `showInterstitial` would draw even with nothing loaded, so readiness is checked here,
        // and a module that is not ready is answered with a failure.
        if (!ads_->hasInterstitialReady(module)) return tellLater("onModuleFailed");
        ads_->showInterstitial(module);
        tellLater("onModuleLoaded");
    }
};

}  // namespace

void addEventAdStandIns(Plugins& plugins) {
    plugins.add(MediaBrixPlugin::kName, std::make_shared<MediaBrixStandIn>());
    plugins.add(LeadboltPlugin::kName, std::make_shared<LeadboltStandIn>());
}

}  // namespace desktop
