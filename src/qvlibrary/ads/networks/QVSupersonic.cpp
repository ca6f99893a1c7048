/*
 * Starts the plug-in only when the device gives an advertising id, and feeds its video reports
 * into video(). Availability changes put a video on offer or withdraw it, while load reports also
 * answer the pending request.
 */
#include "qvlibrary/ads/networks/QVSupersonic.hpp"

#include "qvlibrary/core/native/QVNativeInfo.hpp"

namespace qv {

bool QVSupersonic::start(const Json& networkParams) {
    const auto advertisingId = require<QVNativeInfo>().getAdvertisingId();
    if (!advertisingId) {
        printText("QVAds :: Warning :: Failed to get Advertising Id - Skipping Supersonic Init");
        return false;
    }
    plugin().init(
        {.appId = asText(field(networkParams, "appKey")), .advertisingId = advertisingId});
    postVideoSignals();
    serveInterstitials();
    plugin().registerIncentivizedInterstitialLoadedCallback(
        guard([this](bool loaded) { onVideoLoaded(loaded); }));
    plugin().registerIncentivizedInterstitialClosedCallback(
        guard([this](bool giveReward) { video().onClosed(giveReward); }));
    plugin().registerIncentivizedInterstitialAvailabilityChangedCallback(
        guard([this](bool available) { video().onAvailable(available); }));
    return true;
}

void QVSupersonic::prepareInterstitial(const std::string& screen, AdAnswer answer) {
    // The plug-in is told the screen, but its one interstitial serves them all.
    interstitials().prepare({}, std::move(answer), [&] { plugin().cacheInterstitial(screen); });
}

// Unless a video is already held, the request just asks the plug-in whether one is ready. The
// timer delays that answer until after this call has returned.
void QVSupersonic::prepareIncentivizedInterstitial(AdAnswer answer) {
    video().prepare(std::move(answer), [this] {
        timers_.startTimer(0ms,
                           [this] { onVideoLoaded(plugin().hasIncentivizedInterstitialReady()); });
    });
}

// The order matters: onAvailable() creates the video that answerRequest() hands out. A false
// report answers with null but leaves a held video on offer.
void QVSupersonic::onVideoLoaded(bool loaded) {
    if (loaded) video().onAvailable(true);
    video().answerRequest(loaded);
}

void QVSupersonic::showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) {
    // play() checks the ad and keeps it held, so the same object can be played again.
    if (video().play(ad, std::move(answer))) plugin().showIncentivizedInterstitial();
}

}  // namespace qv
