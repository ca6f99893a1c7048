/*
 * Stores rewarded videos as the networks deliver them and plays one on request, passing on whether
 * a reward is due. Ads arrive through the callbacks registered in addNetwork; setup then fixes the
 * network ordering, without which nothing is loaded or played. A playing video is marked by its
 * impression id, and its close or a timeout clears that mark and asks for a refill, as does a
 * storage that runs empty. No new load starts while the mark is set.
 */
#include "qvlibrary/ads/managers/QVIncentivizedInterstitial.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/ads/debug/DebugNetworks.hpp"
#include "qvlibrary/ads/managers/QVInterstitial.hpp"
#include "qvlibrary/ads/managers/TimeAway.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {
namespace {

constexpr AdType kVideoType = AdType::incentivizedInterstitial;
constexpr const char* kVideoScreen = "IncentivizedScreen";

constexpr Millis kVideoPrepareTimeLimit = 240000ms;
// Past this time without a close, the video stops counting as on screen; a close that comes later
// still delivers its answer.
constexpr Millis kTimeToAutocancelVideoOnScreen = 60000ms;
constexpr Millis kRefusalDelay = 10ms;

}  // namespace

QVIncentivizedInterstitial::QVIncentivizedInterstitial()
    : loader_({.networkType = kVideoType,
               .timeToTryNext = kIncentivizedInterstitialTryNext,
               .prepareTimeLimit = kVideoPrepareTimeLimit,
               .prepareAdObject = &AdNetworkModule::prepareIncentivizedInterstitial}),
      timeAway_(listenToTimeAway([this](Seconds away) {
          if (away > kSuspendTimeToNewSession) impressions_.startSession();
      })) {
    // With two ads arriving in a row, only the first is announced. The flag is rearmed when the
    // last stored ad is removed.
    storage_.added.add([this](const Ref<AdObject>&) {
        if (!std::exchange(announcedLoaded_, true)) {
            sharedBus().notify(kQVAdsIncentivizedInterstitialLoaded);
        }
    });
    storage_.removed.add([this](const Ref<AdObject>&) {
        if (!storage_.isEmpty()) return;
        announcedLoaded_ = false;
        sharedBus().notify(kQVAdsIncentivizedInterstitialUnavailable);
        fillCacheSoon();
    });
}

void QVIncentivizedInterstitial::setDebugMode(bool enabled) {
    if (enabled && !require<NetworkLoader>().isInitializedForType(kDummyIncentivized, kVideoType)) {
        addNetwork(debugEntry(kDummyIncentivized, kVideoType));
    }
    debugMode_ = enabled;
}

void QVIncentivizedInterstitial::setConfiguration(const IncentivizedSettings& settings) {
    loader_.setTimeToTryNext(settings.incentivizedInterstitialTryNext);
}

void QVIncentivizedInterstitial::addNetwork(const NetworkEntry& entry) {
    if (debugMode_ && entry.name != kDummyIncentivized) return;
    const auto available = [this, name = entry.name](const Ref<AdObject>& ad) {
        // The network is set before the ad is stored, because displayAdObject dereferences
        // ad->network.
        ad->network = require<NetworkLoader>().getInstance(name);
        storage_.add(ad);
    };
    const auto invalidate = [this](const Ref<AdObject>& ad) { storage_.remove(ad); };
    require<NetworkLoader>().initializeNetwork(
        entry, IncentivizedCallbacks{.available = lifetime_.guard(available),
                                     .invalidate = lifetime_.guard(invalidate),
                                     .click = lifetime_.guard([this] { impressions_.click(); })});
}

void QVIncentivizedInterstitial::setup() {
    ordering_.emplace(kVideoType, kVideoScreen,
                      require<NetworkLoader>().getInitializedNetworkOfType(kVideoType));
    fillCache();
}

void QVIncentivizedInterstitial::fillCache() {
    if (!ordering_ || loadingInProgress_ || isOnScreen()) return;
    const NetworkList& networks = ordering_->generateNewOrderedNetworkList();
    if (networks.empty()) {
        printText("QVAds :: WARNING :: No networks configured for incentivizedInterstitial");
        return;
    }
    // Set before the call, since a loader that answered at once would otherwise have its reset
    // overwritten, and later fills would be blocked.
    loadingInProgress_ = true;
    loader_.prepareNetworks(networks, [this](bool) { loadingInProgress_ = false; });
}

void QVIncentivizedInterstitial::fillCacheSoon() {
    // The timer moves the load out of the caller, which may be the storage's removed signal or a
    // network's close callback.
    refill_ = Timer(0ms, [this] { fillCache(); });
}

void QVIncentivizedInterstitial::showIncentivizedInterstitial(RewardAnswer answer) {
    if (isOnScreen()) {
        refuse("Incentivized interstitial currently on screen", std::move(answer));
    } else if (require<QVInterstitial>().isOnScreen()) {
        refuse("Interstitial currently on screen", std::move(answer));
    } else if (!ordering_) {
        printText("QVAds :: WARNING :: Incentivized interstitial not configured, ignoring call");
    } else if (const auto ad = getAdObjectToDisplay()) {
        displayAdObject(ad, std::move(answer));
    }
}

void QVIncentivizedInterstitial::refuse(std::string_view reason, RewardAnswer answer) {
    printLine("QVAds :: WARNING :: {}, ignoring call", reason);
    // Refusals have separate timers, so two that come 4 ms apart each wait their own 10 ms and
    // both get an answer. Ended timers are dropped here, which keeps the list short.
    std::erase_if(refusals_, [](const Timer& timer) { return !timer.active(); });
    refusals_.emplace_back(kRefusalDelay, [answer = std::move(answer)] { answer(false); });
}

Ref<AdObject> QVIncentivizedInterstitial::getAdObjectToDisplay() const {
    // Needs ordering_ to be set, which the caller has checked. Networks without a stored ad are
    // left out before the ordering is made.
    const auto holding = storage_.getNetworksSetWithStorageFromArray(ordering_->networks());
    return storage_.firstOf(ordering_->generateOrderedNetworkListWithOnly(holding));
}

void QVIncentivizedInterstitial::displayAdObject(const Ref<AdObject>& ad, RewardAnswer answer) {
    // An interstitial still being loaded would otherwise be displayed over the video once its load
    // ends.
    require<QVInterstitial>().ignorePendingInterstitial();
    const std::string id = impressions_.begin(*ad->network);
    videoOnScreen_ = id;
    videoTimeout_ = Timer(kTimeToAutocancelVideoOnScreen, [this, id] { endVideo(id); });

    const auto onClosed = [this, id, answer = std::move(answer)](bool giveReward) {
        analytics().logEvent("qv_ads_impression_completed",
                             {{"qv_impression_id", id}, {"complete", giveReward}});
        // The mark is cleared before the answer runs, so the game may ask for another video from
        // inside it.
        endVideo(id);
        answer(giveReward);
    };
    ad->network->showIncentivizedInterstitial(ad,
                                              AdObjectLoader::firstOnly(lifetime_.guard(onClosed)));
}

// If A starts at 0 s and times out at 60 s, B starts at 70 s and A closes at 80 s, A's id no
// longer matches and B keeps its mark and its timeout.
void QVIncentivizedInterstitial::endVideo(const std::string& impressionId) {
    // The end of a video that was given up on says nothing of a later one.
    if (videoOnScreen_ == impressionId) {
        videoOnScreen_.reset();
        videoTimeout_.cancel();
    }
    fillCacheSoon();
}

}  // namespace qv
