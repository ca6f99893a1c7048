/*
 * Maps screens to placements and carries an ad through load, show, reward and close. A request
 * leaves a record in `loads_` and its screen in `currentLoadScreen`; the plug-in's events name a
 * placement but no screen, so the listener takes the noted screen to find the record again. Shows
 * do the same through `currentShowScreen`. Videos run through the interstitial methods under the
 * "Rescue" screen. Until the plug-in's "init" event arrives, requests and shows end in a warning.
 */
#include "qvlibrary/ads/networks/QVMediaBrix.hpp"

#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/util/PrintTable.hpp"

namespace qv {
namespace {

constexpr const char* kRally = "Rally";
constexpr const char* kRescue = "Rescue";  ///< Also the screen of every rewarded video.

// Builds the names that placementOf() accepts: "IOS_Rally" on iOS, "Android_Rally" on anything
// else.
std::string devicePlacement(std::string_view kind) {
    return fmt::format("{}_{}", platform().ios ? "IOS" : "Android", kind);
}

bool isOfKind(const std::string& placement, std::string_view kind) {
    return placement.find(kind) != placement.npos;
}

constexpr std::string_view kNetwork = "QVMediaBrix";

// Compares the object itself, so two ads for the same screen and placement stay distinct.
MediaBrixLoads::Preference holding(const Ref<AdObject>& ad) {
    return [ad](const MediaBrixLoad& load) { return load.adObject == ad; };
}

bool isAnswered(const MediaBrixLoad& load) {
    return load.adObject != nullptr;
}

// Becomes true when showIncentivizedInterstitial() stores a non-empty answer; a record fresh from
// prepareInterstitial() has none.
bool awaitsReward(const MediaBrixLoad& load) {
    return load.rewardCallback != nullptr;
}

void traceStep(std::string_view step, std::string_view subject = {}) {
    printLine("Log : QVMediaBrix : {}{}{}", step, subject.empty() ? "" : " ", subject);
}

void warnIn(std::string_view operation, std::string_view warning) {
    printLine("WARNING : QVAds : QVMediaBrix : {} : {}", operation, warning);
}

// The simulator and platforms other than iOS and Android are refused even with complete
// parameters. init() relies on the "appId" test made here.
bool passesSetupTest(const Json& networkParams) {
    traceStep("checking setup for config:");
    printTable(networkParams);
    return asText(field(networkParams, "appId")) && field(networkParams, "screens").is_object() &&
           !platform().simulator && (platform().ios || platform().android);
}

}  // namespace

bool QVMediaBrix::init(const Json& networkParams, const TypeCallbacks& typeCallbacks) {
    // The "init" event sets this flag, not this method. A second call that comes before the event
    // therefore runs the setup again, rebuilding the placements and merging the callbacks.
    if (initialized_) return true;
    if (!passesSetupTest(networkParams)) return false;

    placements_.clear();
    for (const auto& [screen, entry] : field(networkParams, "screens").items()) {
        // An entry without a text placement is kept as "nil", so placementOf() reports its screen
        // as misconfigured rather than as not configured.
        placements_[screen] = asText(field(entry, "placement")).value_or("nil");
    }
    // Set after the loop, so that it wins over a configured screen of the same name.
    placements_[kRescue] = devicePlacement(kRescue);

    // A callback that is already known stays; a missing one is filled in.
    const auto fill = [](auto& kept, const auto& given) {
        if (!kept) kept = given;
    };
    if (const auto* interstitial = std::get_if<InterstitialCallbacks>(&typeCallbacks)) {
        fill(interstitialCallbacks_.close, interstitial->close);
        fill(interstitialCallbacks_.click, interstitial->click);
        fill(interstitialCallbacks_.invalidate, interstitial->invalidate);
    } else if (const auto* video = std::get_if<IncentivizedCallbacks>(&typeCallbacks)) {
        fill(videoCallbacks_.available, video->available);
        fill(videoCallbacks_.invalidate, video->invalidate);
        fill(videoCallbacks_.click, video->click);
    }
    // The dereference holds because passesSetupTest() has already found "appId" to be text.
    plugin_->init(lifetime_.guard([this](const AdPluginEvent& event) { adListener(event); }),
                  *asText(field(networkParams, "appId")));
    return true;
}

// Requests a video now and sets the flag that makes adListener() request another at a "displayed"
// event, an interstitial's included. Other ad types are traced and left alone.
void QVMediaBrix::simulateAutoCache(AdType networkType) {
    traceStep("simulateAutoCache", toText(networkType));
    if (networkType != AdType::incentivizedInterstitial) return;
    keepsVideoReady_ = true;
    prepareIncentivizedInterstitial({});
}

bool QVMediaBrix::checkInitialized(std::string_view operation) const {
    traceStep(operation);
    if (!initialized_) warnIn(operation, "mediaBrix is not initialized.");
    return initialized_;
}

// Accepts a placement only if it is one of this device's two. On iOS, a screen set to
// "Android_Rally" is refused, and the warning names IOS_Rally and IOS_Rescue as the choices.
std::optional<std::string> QVMediaBrix::placementOf(std::string_view operation,
                                                    const std::string& screen) const {
    const auto found = placements_.find(screen);
    if (found == placements_.end()) {
        warnIn(operation, fmt::format("screen {} is not configured.", screen));
        return std::nullopt;
    }
    const std::string rally = devicePlacement(kRally);
    const std::string rescue = devicePlacement(kRescue);
    if (found->second == rally || found->second == rescue) return found->second;
    warnIn(operation,
           fmt::format("screen {} is misconfigured.\nPlacement is {}, expected one of ({}, {}).",
                       screen, found->second, rally, rescue));
    return std::nullopt;
}

// The ads leave `loads_` before the callbacks run, so a request made from a callback is not swept
// away with them. The placement's name picks the callback: one containing "Rally" goes to the
// interstitial side, the rest to the video side.
void QVMediaBrix::invalidatePlacement(const std::string& placement) {
    traceStep("invalidating", placement);
    for (const auto& ad : loads_.removeAll(placement)) {
        callIfSet(isOfKind(placement, kRally) ? interstitialCallbacks_.invalidate
                                              : videoCallbacks_.invalidate,
                  ad);
    }
}

void QVMediaBrix::prepareInterstitial(const std::string& screen, AdAnswer answer) {
    constexpr auto kOperation = "prepareInterstitial";
    if (!checkInitialized(kOperation)) return callIfSet(answer, nullptr);
    const auto placement = placementOf(kOperation, screen);
    if (!placement) return;
    // The record and its screen go in before load(), because onLoadEnded() needs both to match the
    // plug-in's report with this request.
    loads_.add({.callback = std::move(answer), .screen = screen, .placement = *placement});
    loads_.currentLoadScreen.put(screen);
    plugin_->load(*placement);
}

// The plug-in has the last word: once it no longer reports the placement as loaded, the ads
// recorded for it are withdrawn, so this getter can run `invalidate` callbacks.
Ref<AdObject> QVMediaBrix::getPreparedInterstitial(const std::string& screen) {
    constexpr auto kOperation = "getPreparedInterstitial";
    if (!checkInitialized(kOperation)) return nullptr;
    const auto placement = placementOf(kOperation, screen);
    if (!placement) return nullptr;
    if (!plugin_->isLoaded(*placement)) {
        invalidatePlacement(*placement);
        return nullptr;
    }
    const auto load = loads_.find(kOperation, "nil", *placement, screen, isAnswered);
    return load ? load->adObject : nullptr;
}

void QVMediaBrix::displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) {
    constexpr auto kOperation = "displayInterstitial";
    if (!checkInitialized(kOperation)) return;
    const auto* own = ownAd<MediaBrixAd>(ad, kNetwork, kOperation);
    const auto placement = placementOf(kOperation, screen);
    if (!own || !placement) return;
    // An ad stays tied to the placement it was loaded for. One made for "IOS_Rally" is not shown
    // through a screen that maps to "IOS_Rescue".
    if (*placement != own->placement) {
        warnIn(kOperation, fmt::format("screen {} matches placement {}, not {}.", screen,
                                       *placement, own->placement));
    } else if (plugin_->isLoaded(*placement)) {
        // Noted before the show, since onReward() and onClosed() learn the screen from here.
        loads_.currentShowScreen.put(screen);
        plugin_->show(*placement);
    } else {
        warnIn(kOperation, fmt::format("placement {} has no loaded ads!", *placement));
        invalidatePlacement(*placement);
    }
}

bool QVMediaBrix::validateCache(const Ref<AdObject>& ad) {
    constexpr auto kOperation = "validateCache";
    if (!checkInitialized(kOperation)) return false;
    const auto* own = ownAd<MediaBrixAd>(ad, kNetwork, kOperation);
    if (!own) return false;
    // A copy, so that the name does not depend on the ad or its record once records are removed
    // below.
    const std::string placement = own->placement;
    if (plugin_->isLoaded(placement)) return true;
    // This ad's record goes first and without a callback, as the caller learns of it from the
    // false result. invalidatePlacement() then reports what is left for the placement.
    loads_.remove(loads_.find(kOperation, "nil", placement, own->loadScreen(), holding(ad)));
    invalidatePlacement(placement);
    return false;
}

void QVMediaBrix::prepareIncentivizedInterstitial(AdAnswer answer) {
    // The wrapper announces a loaded video through `available` before the caller's own answer
    // hears of it. A null ad is passed to the answer alone.
    prepareInterstitial(kRescue, [this, answer = std::move(answer)](const Ref<AdObject>& ad) {
        if (ad) callIfSet(videoCallbacks_.available, ad);
        callIfSet(answer, ad);
    });
}

void QVMediaBrix::showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) {
    constexpr auto kOperation = "showIncentivizedInterstitial";
    traceStep(kOperation);
    const auto* own = ownAd<MediaBrixAd>(ad, kNetwork, kOperation);
    if (!own) return;
    const auto load =
        loads_.find(kOperation, "nil", own->placement, own->loadScreen(), holding(ad));
    if (!load) return;
    // The answer must be on the record before the show, because onReward() and onClosed() look for
    // a record that has one. The video is also withdrawn from offer before it is displayed.
    load->rewardCallback = std::move(answer);
    callIfSet(videoCallbacks_.invalidate, ad);
    displayInterstitial(ad, kRescue);
}

void QVMediaBrix::adListener(const AdPluginEvent& event) {
    const auto& [phase, placement] = event;
    printText("MediaBrix adListener called");
    printTable(Json{{"phase", phase}, {"placementId", placement}});
    // Until "init" arrives, other phases are dropped here. The event that sets the flag is used up
    // by doing so.
    if (!initialized_) {
        initialized_ = phase == "init";
        if (initialized_) printText("MediaBrix event: initialization successful.");
    } else if (phase == "loaded") {
        printLine("MediaBrix event: {} ad loaded successfully.", placement);
        onLoadEnded(event, true);
    } else if (phase == "failed") {
        printLine("MediaBrix event: {} ad failed to load.", placement);
        onLoadEnded(event, false);
    } else if (phase == "displayed") {
        printLine("MediaBrix event: {} ad displayed.", placement);
        if (keepsVideoReady_) prepareIncentivizedInterstitial({});
    } else if (phase == "reward") {
        printLine("MediaBrix event: {} rewarded ad viewed and reward accepted.", placement);
        onReward(event);
    } else if (phase == "closed") {
        printLine("MediaBrix event: {} ad closed.", placement);
        onClosed(event);
    }
}

void QVMediaBrix::onLoadEnded(const AdPluginEvent& event, bool loaded) {
    // Taken on success and failure alike, so that a failed load does not leave its screen behind
    // for the next report. Without a noted screen the report is ignored.
    const auto screen = loads_.currentLoadScreen.take();
    if (!screen) return;
    // Asks for a record that has no ad yet, which tells a waiting request from one already
    // answered for the same screen.
    const auto load =
        loads_.find("adListener", event.phase, event.placementId, *screen, std::not_fn(isAnswered));
    if (!load) return;
    const Ref<AdObject> ad =
        loaded ? std::make_shared<MediaBrixAd>(load->screen, load->placement) : nullptr;
    load->adObject = ad;
    // A failed record is removed before its callback runs, so a callback that prepares again adds
    // a new record with the old one gone.
    if (!loaded) loads_.remove(load);
    callIfSet(load->callback, ad);
}

// Only marks the record; the answer waits for onClosed(). The screen is peeked at, not taken,
// because "closed" still needs it. A reward therefore has to be reported before the close to
// count.
void QVMediaBrix::onReward(const AdPluginEvent& event) {
    const std::string screen = loads_.currentShowScreen.peek().value_or("nil");
    const auto load =
        loads_.find("adListener", event.phase, event.placementId, screen, awaitsReward);
    if (load) load->giveReward = true;
}

void QVMediaBrix::onClosed(const AdPluginEvent& event) {
    const std::string& placement = event.placementId;
    if (const auto screen = loads_.currentShowScreen.take()) {
        const auto load = loads_.find("adListener", event.phase, placement, *screen, awaitsReward);
        // Removed before invalidatePlacement(), which would otherwise withdraw a video that was
        // already withdrawn when its show began. The reward answer gets false if no "reward" event
        // marked the record.
        loads_.remove(load);
        if (load) callIfSet(load->rewardCallback, load->giveReward);
        invalidatePlacement(placement);
    }
    // Stands outside the block above, so an interstitial's close is passed on even when no screen
    // was noted. Videos report their end through the reward answer instead.
    if (isOfKind(placement, kRally)) callIfSet(interstitialCallbacks_.close);
}

}  // namespace qv
