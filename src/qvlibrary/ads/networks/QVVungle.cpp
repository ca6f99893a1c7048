/*
 * Shares one ad object, `videoStorage_`, between interstitials and rewarded videos. It is created
 * when the plug-in announces an ad or is found to have one, and showing it for either purpose
 * consumes it. Both show methods compare the ad they are given with the stored one, which is how
 * an outdated ad is recognised.
 */
#include "qvlibrary/ads/networks/QVVungle.hpp"

#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {

bool QVVungle::start(const Json& networkParams) {
    const auto appId = asText(field(networkParams, "appId"));
    ensure(appId, "QVVungle - missing app info");
    if (!isAvailable()) return false;

    plugin().init({.appId = appId});
    postVideoSignals();
    plugin().registerInterstitialInvalidatedCallback(guard([this] { consumeVideoObject(); }));
    // Once for each show: a repeated report must not pay twice.
    plugin().registerIncentivizedInterstitialClosedCallback(
        guard([this](bool giveReward) { callIfSet(std::exchange(reward_, {}), giveReward); }));
    plugin().registerIncentivizedInterstitialAvailabilityChangedCallback(
        guard([this](bool available) { onAvailabilityChanged(available); }));
    return true;
}

// A repeated report of availability keeps the stored object and announces that same one again.
void QVVungle::onAvailabilityChanged(bool available) {
    if (!available) return consumeVideoObject();
    if (!videoStorage_) videoStorage_ = std::make_shared<AdObject>();
    callIfSet(video().callbacks.available, getPreparedVideoObject());
}

// Asks the plug-in only while nothing is stored, and creates the object without announcing it.
Ref<AdObject> QVVungle::getPreparedVideoObject() {
    if (!videoStorage_ && isAvailable() && plugin().hasInterstitialReady({})) {
        videoStorage_ = std::make_shared<AdObject>();
    }
    return videoStorage_;
}

void QVVungle::prepareVideoObject(AdAnswer answer) {
    // The video is looked up now but checked again when the timer fires, so the answer reflects
    // both moments.
    timers_.startTimer(0ms, [this, found = getPreparedVideoObject(), answer = std::move(answer)] {
        // One that has been used up meanwhile would be offered for ever and never play.
        const auto ad = found == videoStorage_ ? found : nullptr;
        if (ad) callIfSet(video().callbacks.available, ad);
        callIfSet(answer, ad);
    });
}

void QVVungle::consumeVideoObject(std::optional<AdType> source) {
    // Emptied before the callbacks run, so that a nested call finds nothing and the same video is
    // not withdrawn twice. Without a source, both the interstitial and the video side are told.
    const auto ad = std::exchange(videoStorage_, nullptr);
    if (!ad) return;
    if (source != AdType::interstitial) callIfSet(interstitials().callbacks.invalidate, ad);
    callIfSet(video().callbacks.invalidate, ad);
}

void QVVungle::displayInterstitial(const Ref<AdObject>& ad, const std::string& screen) {
    if (!ad || ad != videoStorage_) {
        // Or the manager would wait for a close that never comes.
        QVSafeCall::safeCall([this] { callIfSet(interstitials().callbacks.close); });
        return;
    }
    plugin().showInterstitial(screen);
    consumeVideoObject(AdType::interstitial);
}

bool QVVungle::validateCache(const Ref<AdObject>&) {
    if (!videoStorage_ || plugin().hasInterstitialReady({})) return true;
    // Dropped without callbacks; the false result is what tells the caller.
    videoStorage_.reset();
    return false;
}

void QVVungle::showIncentivizedInterstitial(const Ref<AdObject>& ad, RewardAnswer answer) {
    if (!ad || ad != videoStorage_) {
        // The refusal comes from a timer, so the caller does not get its answer in the middle of
        // its own call.
        timers_.startTimer(10ms, [answer = std::move(answer)] { callIfSet(answer, false); });
        return;
    }
    // Stored before the show, because the closed callback pays whatever is here and empties it.
    reward_ = std::move(answer);
    sharedBus().notify(kQVWillBlockUI);
    plugin().showIncentivizedInterstitial();
    consumeVideoObject(AdType::incentivizedInterstitial);
}

}  // namespace qv
