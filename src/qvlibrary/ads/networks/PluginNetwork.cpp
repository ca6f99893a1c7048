/*
 * Runs the common life of a network over one native plug-in. init hands over the manager's
 * callbacks and calls the subclass's start, which uses the serve methods to switch on banners,
 * interstitials or videos. Requests then go through the ready-ad holders, which ask the plug-in by
 * way of requestInterstitial and requestVideo, and the plug-in's loaded events come back to the
 * same holders. Showing an ad takes it from its holder first.
 */
#include "qvlibrary/ads/networks/PluginNetwork.hpp"

#include "qvlibrary/core/QVNotification.hpp"

namespace qv {

bool PluginNetwork::init(const Json& networkParams, const TypeCallbacks& typeCallbacks) {
    // Callbacks are taken on each call, so init may come once for each ad type. They are in place
    // before start runs, and start runs until it has given true once.
    if (plugin_) registerCallbacks(typeCallbacks);
    if (!inited_) inited_ = start(networkParams);
    return inited_;
}

void PluginNetwork::registerCallbacks(const TypeCallbacks& typeCallbacks) {
    if (const auto* banner = std::get_if<BannerCallbacks>(&typeCallbacks)) {
        plugin_->registerBlockInterface(banner->blockUI);
        if (reportsClicks(AdType::banner)) plugin_->registerBannerClickedCallback(banner->click);
    } else if (const auto* interstitial = std::get_if<InterstitialCallbacks>(&typeCallbacks)) {
        interstitials_.callbacks = *interstitial;
        // Looks up the close callback when the event comes, so a later registration takes effect
        // here too.
        plugin_->registerInterstitialClosedCallback(guard([this] {
            didUncoverScreen();
            callIfSet(interstitials_.callbacks.close);
        }));
        if (reportsClicks(AdType::interstitial)) {
            plugin_->registerInterstitialClickedCallback(interstitial->click);
        }
    } else if (const auto* rewarded = std::get_if<IncentivizedCallbacks>(&typeCallbacks)) {
        // Only the click is registered here; the closed event of videos is registered by
        // serveVideos.
        video_.callbacks = *rewarded;
        if (reportsClicks(AdType::incentivizedInterstitial))
            plugin_->registerIncentivizedInterstitialClickedCallback(rewarded->click);
    }
}

void PluginNetwork::setAutorefresh(const Json& networkParams) {
    plugin_->setAutorefresh(asBool(field(networkParams, "autorefresh")).value_or(false));
}

void PluginNetwork::serveBanners(Size nativeSize, BannerRequest request) {
    // The slot must exist before the callback is registered, because the callback uses it
    // unchecked.
    banner_.emplace(nativeSize, std::move(request));
    plugin_->registerBannerLoadedCallback(
        guard([this](bool loaded) { banner_->onLoaded(loaded); }));
}

void PluginNetwork::serveInterstitials(Locations locations) {
    locations_ = locations;
    plugin_->registerInterstitialLoadedCallback(guard([this](bool loaded, const AdLocation& place) {
        // Loaded events pass through locationOf as requests do, so both use the same key. With one
        // location the place that the plug-in names is dropped.
        interstitials_.onLoaded(loaded, locationOf(place));
    }));
}

void PluginNetwork::serveVideos() {
    servesVideos_ = true;
    plugin_->registerIncentivizedInterstitialLoadedCallback(
        guard([this](bool loaded) { video_.onLoaded(loaded); }));
    plugin_->registerIncentivizedInterstitialClosedCallback(guard([this](bool giveReward) {
        didUncoverScreen();
        video_.onClosed(giveReward);
        // Asks for the next video only after the holder has dealt with the close of this one.
        // Nobody waits for that load, hence the empty answer.
        if (keepsVideoReady_) prepareIncentivizedInterstitial({});
    }));
}

void PluginNetwork::postVideoSignals() {
    // These callbacks use nothing of the network, so they need no guard.
    plugin_->registerVideoCallbacks([] { sharedBus().notify(kQVAdsWillStartVideo); },
                                    [] { sharedBus().notify(kQVAdsDidStopVideo); });
}

void PluginNetwork::keepVideoReady(AdType networkType) {
    if (networkType != AdType::incentivizedInterstitial) return;
    keepsVideoReady_ = true;
    prepareIncentivizedInterstitial({});
}

void PluginNetwork::showBanner(Vec2 position, AnchorPoint anchorPoint, BannerAnswer answer) {
    if (banner_) {
        plugin_->showBanner(banner_->place(position, anchorPoint, std::move(answer)));
    } else {
        answer(false);
    }
}

void PluginNetwork::hideBanner() {
    if (plugin_) plugin_->hideBanner();
}

AdLocation PluginNetwork::locationOf(const AdLocation& screen) const {
    // Gives no location while interstitials are not served, just as with one location for all
    // screens.
    return locations_ == Locations::perScreen ? screen : std::nullopt;
}

void PluginNetwork::prepareInterstitial(const std::string& screen, AdAnswer answer) {
    const AdLocation location = locationOf(screen);
    // Refers to the local location, so it may run only until this method returns.
    const Action request = [&] { requestInterstitial(location); };
    // An empty action tells the holder that there is nothing to ask, so the plug-in is not touched
    // and may be null.
    interstitials_.prepare(location, std::move(answer), locations_ ? request : Action());
}

void PluginNetwork::requestInterstitial(const AdLocation& location) {
    plugin_->cacheInterstitial(location);
}

Ref<AdObject> PluginNetwork::getPreparedInterstitial(const std::string& screen) {
    return interstitials_.held(locationOf(screen));
}

/// With a location for each screen, any ad held for the ad's screen is shown, also one that has
/// come since, unasked; with one location, only the very ad that is held.
void PluginNetwork::displayInterstitial(const Ref<AdObject>& ad, const std::string&) {
    if (!ad) return;
    const bool held = locations_ == Locations::perScreen ? interstitials_.takeAny(ad->screen)
                                                         : interstitials_.take(ad);
    // An ad that is no longer held, such as one already shown, ends here, before the screen counts
    // as covered.
    if (!held) return;
    willCoverScreen();
    plugin_->showInterstitial(ad->screen);
}

bool PluginNetwork::validateCache(const Ref<AdObject>& ad) {
    // Without a plug-in or an ad there is nothing to disprove, so the answer is true. Only an ad
    // that the plug-in no longer has is dropped.
    if (!plugin_ || !ad || plugin_->hasInterstitialReady(ad->screen)) return true;
    interstitials_.drop(ad->screen);
    return false;
}

void PluginNetwork::prepareIncentivizedInterstitial(AdAnswer answer) {
    const Action request = [this] { requestVideo(); };
    video_.prepare(std::move(answer), servesVideos_ ? request : Action());
}

void PluginNetwork::requestVideo() {
    plugin_->cacheIncentivizedInterstitial();
}

void PluginNetwork::showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) {
    // The holder gets the answer before the video starts, so that the closed event finds it.
    if (!video_.take(ad, std::move(answer))) return;
    willCoverScreen();
    plugin_->showIncentivizedInterstitial();
}

}  // namespace qv
