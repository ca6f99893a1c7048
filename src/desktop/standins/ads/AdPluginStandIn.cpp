/*
 * Imitates an ad network. A request is noted, `load` answers it after a delay with the outcome set
 * in `script`, and the result goes out through the callbacks in `reports()`. What has loaded is
 * remembered in `readyInterstitials_` and `videoReady_`, which the show methods use up. With
 * `script.preloads` on, `init` loads a video unasked and `useVideo` fetches the next one. The show
 * methods do not check that an ad is ready, so a caller asks first.
 */
#include "desktop/standins/ads/AdPluginStandIn.hpp"

#include "desktop/overlay/Layers.hpp"
#include "desktop/standins/ads/KeyStoreStandIn.hpp"
#include "desktop/standins/ads/PlaceholderVideo.hpp"
#include "desktop/standins/ads/Placeholders.hpp"
#include "engine/display/Screen.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace desktop {
namespace {

/// What has a value, by name.
Json given(std::initializer_list<std::pair<const char*, Json>> values) {
    // Made an object from the start, so that a record without values is {} and not null.
    Json record = Json::object();
    for (const auto& [name, value] : values) {
        if (!value.is_null()) record[name] = value;
    }
    return record;
}

// A request in other units is scaled and moved by the screen's origin: with an origin of -20 and a
// scale of 0.5, a corner at y = 100 gives -20 + 100 * 0.5 = 30.
double contentTopOf(const BannerRequest& request) {
    if (request.inContentUnits) return request.corner.y;
    return require<Screen>().origin().y +
           request.corner.y * qv::QVNativeInfo::calculateEngineToNativeScale().y;
}

// The click is stored before it is reported, so a listener that looks up the key finds it there.
// Without a key store, the report is still made.
void reportClick(const Action& report) {
    if (const auto keys = require<Plugins>().find<QVNPersistence>(QVNPersistence::kName)) {
        keys->storeKey(QVNPersistence::kImpressionClicked, "true");
    }
    callIfSet(report);
}

}  // namespace

// Loads under way are left to run, and can make an ad ready again when they end.
void AdPluginStandIn::expireAds() {
    readyInterstitials_.clear();
    videoReady_ = false;
}

void AdPluginStandIn::init(const AdPluginIds& ids) {
    // The signature itself stays out of the journal: "signed" is true when there is one, and
    // `given` leaves it out otherwise.
    note("init", given({{"appId", orNull(ids.appId)},
                        {"signed", ids.appSignature ? Json(true) : Json()},
                        {"devId", orNull(ids.devId)},
                        {"bannerId", orNull(ids.bannerId)},
                        {"interstitialId", orNull(ids.interstitialId)},
                        {"rewardedId", orNull(ids.rewardedId)},
                        {"clientOptions", orNull(ids.clientOptions)},
                        {"advertisingId", orNull(ids.advertisingId)}}));
    preload();
}

void AdPluginStandIn::setAutorefresh(bool enabled) {
    note("setAutorefresh", {{"enabled", enabled}});
}

void AdPluginStandIn::showBanner(const BannerRequest& request) {
    note("showBanner", given({{"x", request.corner.x},
                              {"y", request.corner.y},
                              {"bannerId", orNull(request.bannerId)},
                              {"onPhone", orNull(request.onPhone)},
                              {"sizeName", orNull(request.sizeName)}}));
    bannerWanted_ = true;
    // `bannerWanted_` is looked at again when the load ends, so a `hideBanner` in the meantime
    // keeps the banner off the screen, though `bannerLoaded` is still reported. The top is worked
    // out now because the request is only a reference.
    load(script.banner, [this, top = contentTopOf(request)](bool loaded) {
        if (loaded && bannerWanted_ && script.draws) {
            // The banner before it goes first, so repeated requests leave one on the screen.
            removeAndReset(banner_);
            banner_ = require<Layers>().views->put(newPlaceholderBanner(top, bannersShown_++));
        }
        callIfSet(reports().bannerLoaded, loaded);
    });
}

void AdPluginStandIn::hideBanner() {
    note("hideBanner");
    bannerWanted_ = false;
    removeAndReset(banner_);
}

void AdPluginStandIn::cacheInterstitial(const AdLocation& location) {
    note("cacheInterstitial", given({{"location", orNull(location)}}));
    load(script.interstitial, [this, location](bool loaded) {
        if (loaded) readyInterstitials_.insert(location);
        callIfSet(reports().interstitialLoaded, loaded, location);
    });
}

bool AdPluginStandIn::hasInterstitialReady(const AdLocation& location) {
    note("hasInterstitialReady", given({{"location", orNull(location)}}));
    // A network that preloads can show its video as an interstitial, so one loaded video answers
    // for every location.
    if (script.preloads && videoReady_) return true;
    return location ? readyInterstitials_.contains(location) : !readyInterstitials_.empty();
}

void AdPluginStandIn::showInterstitial(const AdLocation& location) {
    note("showInterstitial", given({{"location", orNull(location)}}));
    // This must come before the erasing below. The video is spent only when no interstitial was
    // ready at all; afterwards, a set that held just this location would be empty too, and the
    // video would be spent as well.
    if (script.preloads && readyInterstitials_.empty()) useVideo();
    // With "a" and "b" ready, showing "a" leaves "b", and showing without a location leaves none.
    std::erase_if(readyInterstitials_,
                  [&](const auto& ready) { return !location || ready == location; });
    if (!script.draws) return;
    const auto onClosed = [this] {
        callIfSet(reports().removeBackKeyListener);
        callIfSet(reports().interstitialClosed);
    };
    // The card is on the overlay and could outlast this object, so both callbacks are tied to
    // `lifetime_`.
    showPlaceholderInterstitial(
        lifetime_.guard([this] { reportClick(reports().interstitialClicked); }),
        lifetime_.guard(onClosed));
}

void AdPluginStandIn::cacheIncentivizedInterstitial() {
    note("cacheIncentivizedInterstitial");
    load(script.video, [this](bool loaded) {
        // A failed load clears the flag too, even if a video was ready before it.
        videoReady_ = loaded;
        callIfSet(reports().incentivizedLoaded, loaded);
    });
}

void AdPluginStandIn::showIncentivizedInterstitial() {
    note("showIncentivizedInterstitial");
    useVideo();
    if (!script.draws) return;
    // The end of the video is reported before the close, which carries whether it was watched to
    // the end.
    const auto onClosed = [this](bool watched) {
        callIfSet(reports().videoStopped);
        callIfSet(reports().incentivizedClosed, watched);
    };
    require<Layers>().dialogs->add<PlaceholderVideo>(lifetime_.guard(onClosed));
    callIfSet(reports().videoStarted);
}

void AdPluginStandIn::showMoreGames() {
    note("showMoreGames");
    if (!script.draws) return;
    showPlaceholderMoreGames(lifetime_.guard([this] { callIfSet(reports().moreGamesClosed); }));
}

void AdPluginStandIn::preload() {
    if (!script.preloads) return;
    // The same load as in `cacheIncentivizedInterstitial`, but nobody asked for it, so it is
    // reported as a change in availability.
    load(script.video, [this](bool loaded) {
        videoReady_ = loaded;
        callIfSet(reports().incentivizedAvailabilityChanged, loaded);
    });
}

void AdPluginStandIn::useVideo() {
    videoReady_ = false;
    if (!script.preloads) return;
    // The flag falls at once, but the report waits for `Frames`, so the game hears of it after its
    // own show call has returned. Only then does the next video start to load.
    require<Frames>().post(lifetime_.guard([this] {
        callIfSet(reports().incentivizedAvailabilityChanged, false);
        preload();
    }));
}

void AdPluginStandIn::load(Load outcome, AdReports::Flag onEnd) {
    // No timer is started, so `onEnd` is never called and the request stays open.
    if (outcome == Load::neverAnswers) return;
    // Finished timers are dropped at the next load, which keeps the list from growing with every
    // request.
    std::erase_if(loads_, [](const Timer& timer) { return !timer.active(); });
    loads_.emplace_back(script.loadTime,
                        [onEnd = std::move(onEnd), outcome] { onEnd(outcome == Load::succeeds); });
}

}  // namespace desktop
