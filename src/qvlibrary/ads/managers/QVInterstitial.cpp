/*
 * Takes a screen's request through a chain of checks to a display, and refills the caches from a
 * queue of screens. A request is counted, may be refused, and is then met from the cache, from an
 * ad that a network already holds, or by a load that displays when it ends. onDisplay_ is the
 * shared state: it refuses further requests and holds the queue until close() or a timeout clears
 * it. Settings and networks have to be in place before addScreensInfo, which copies from them.
 */
#include "qvlibrary/ads/managers/QVInterstitial.hpp"

#include "engine/base/Console.hpp"
#include "engine/base/Random.hpp"
#include "qvlibrary/ads/debug/DebugNetworks.hpp"
#include "qvlibrary/ads/managers/QVIncentivizedInterstitial.hpp"
#include "qvlibrary/ads/managers/TimeAway.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"
#include "qvlibrary/persistence/QVTableToDisk.hpp"
#include "qvlibrary/persistence/tables/SavedValues.hpp"

namespace qv {
namespace {

constexpr AdType kType = AdType::interstitial;
constexpr const char* kDefaultScreen = "defaultScreen";
constexpr double kDefaultScreenProbability = 0.3;

constexpr const char* kCountersTable = "QVInterstitialInfo.json";
constexpr const char* kShowCount = "showCount";
constexpr const char* kImpressionTotal = "impressionTotal";

constexpr Millis kPrepareTimeLimit = 15000ms;

/// A network may never say that its ad has closed.
constexpr Millis kLongestOnDisplay = 15000ms;
constexpr Seconds kSuspendTimeToClose{30};
constexpr Seconds kSuspendTimeToValidate{28800};

Json readCounters() {
    const Json stored = require<QVTableToDisk>().read(kCountersTable).value_or(Json());
    SavedValues values("QVInterstitial", stored, kCountersTable);
    // Starting from the stored record keeps its other fields. Both counters are then filled in,
    // with 0 for a missing or unusable value, because countUp reads them as integers without
    // checking.
    Json counters = asRecord(stored);
    for (const char* counter : {kShowCount, kImpressionTotal}) {
        counters[counter] = values.orDefault(field(stored, counter), asCount, 0);
    }
    values.keepAsideIfDamaged();
    return counters;
}

std::vector<ScreenNetwork> everyNetwork() {
    std::vector<ScreenNetwork> networks;
    for (auto& name : NetworkLoader::availableNetworksOfType(kType)) {
        networks.push_back({std::move(name)});
    }
    return networks;
}

AdNetworkModule* findStarted(const std::string& name) {
    auto& registry = require<NetworkLoader>();
    return registry.isInitializedForType(name, kType) ? registry.getInstance(name) : nullptr;
}

}  // namespace

// isHeld reads onDisplay_, which is declared after queue_ and so is not yet initialized while the
// queue is being constructed; it may be asked only later.
QVInterstitial::QVInterstitial()
    : queue_({.load = [this](const auto& screen, auto outcome) { loadScreen(screen, outcome); },
              .isHeld = [this] { return onDisplay_ != nullptr; }}),
      savedCounters_(readCounters()),
      timeAway_(listenToTimeAway([this](Seconds away) { resume(away); })) {}

void QVInterstitial::setDebugMode(bool enabled) {
    if (enabled && !findStarted(kDummyInterstitial)) {
        addNetwork(debugEntry(kDummyInterstitial, kType));
    }
    debugMode_ = enabled;
}

void QVInterstitial::addNetwork(const NetworkEntry& entry) {
    if (debugMode_ && entry.name != kDummyInterstitial) return;
    const auto invalidate = [this](const Ref<AdObject>& ad) {
        caches_.remove(ad);
        queueEmptyScreens();
    };
    require<NetworkLoader>().initializeNetwork(
        entry, InterstitialCallbacks{.close = lifetime_.guard([this] { close(); }),
                                     .click = lifetime_.guard([this] { impressions_.click(); }),
                                     .invalidate = lifetime_.guard(invalidate)});
}

void QVInterstitial::addScreensInfo(const ScreenEntries& screens) {
    // Configured first, so that an entry of the same name in the document replaces it. Its cache
    // is not opened here unless there is such an entry; otherwise showInterstitial opens it at the
    // first request.
    configureScreen(kDefaultScreen, {.prob = kDefaultScreenProbability});
    // Sorted by ascending priority, with equal priorities kept in the order they were met.
    // Priorities 2, 0 and -1 queue the second screen, then the first, and leave the third to load
    // on demand.
    std::multimap<double, std::string> firstLoads;
    for (const auto& [screen, entry] : screens) {
        configureScreen(screen, entry);
        caches_.open(screen);
        if (entry.initialLoadPriority >= 0) firstLoads.emplace(entry.initialLoadPriority, screen);
    }
    for (const auto& [priority, screen] : firstLoads) {
        queue_.add(screen);
    }
}

void QVInterstitial::configureScreen(const std::string& screen, const ScreenEntry& entry) {
    auto networks = entry.networks.value_or(everyNetwork());
    if (debugMode_) networks.push_back({kDummyInterstitial});
    const auto prepare = [screen](AdNetworkModule& network, AdAnswer answer) {
        network.prepareInterstitial(screen, std::move(answer));
    };
    // The try-next time is copied here, so a later setConfiguration does not reach screens that
    // are already configured.
    caches_.configure({.networkType = kType,
                       .screen = screen,
                       .timeToTryNext = settings_.interstitialTryNext,
                       .prepareTimeLimit = kPrepareTimeLimit,
                       .prepareAdObject = prepare},
                      networks, findStarted);
    screens_[screen] = {entry};
}

std::string QVInterstitial::servedAs(const std::string& screenName) const {
    return screens_.contains(screenName) ? screenName : kDefaultScreen;
}

void QVInterstitial::loadScreen(const std::string& screen, const CachingQueue::Outcome& outcome) {
    // A screen with probability 0 fails every draw in displayIfAllowed, so loading for it would be
    // wasted. The queue still has to hear an outcome on this path, as it does below when no load
    // could start.
    if (screens_.at(screen).rules.prob == 0) {
        outcome(false);
    } else if (!caches_.load(screen, outcome)) {
        printLine("QVAds :: WARNING :: No networks configured for {}", screen);
        outcome(false);
    }
}

void QVInterstitial::queueEmptyScreens() {
    for (const auto& [screen, ads] : caches_.contents()) {
        if (!caches_.ready(screen)) queue_.add(screen);
    }
}

Ref<AdObject> QVInterstitial::hasInterstitialReady(const std::string& screenName) {
    return caches_.ready(servedAs(screenName));
}

bool QVInterstitial::showInterstitial(const std::string& screenName) {
    const std::string screen = servedAs(screenName);
    // The call is counted and saved even if it is then refused. With showAfterCalls at 3, counts 1
    // to 3 are skipped and the fourth goes on to the other checks; the count carries over between
    // launches.
    if (const char* reason = reasonToRefuse(screen, countUp(kShowCount))) {
        printLine("QVAds :: WARNING :: {}", reason);
        return false;
    }

    // Has to come before displayIfAllowed, which refuses a screen without this mark.
    mayDisplay_.insert(screen);
    caches_.open(screen);
    if (isCutOff(screens_.at(screen).rules)) return false;
    if (caches_.ready(screen)) return displayIfAllowed(screen);

    // An ad that a network already holds is displayed at once, without the draw in
    // displayIfAllowed. Its network is filled in first because display() dereferences it.
    for (AdNetworkModule* network : caches_.order(screen)) {
        if (const auto ad = network->getPreparedInterstitial(screen)) {
            ad->network = network;
            display(ad, screen);
            return true;
        }
    }
    // True here promises a load, not a display: when it ends, the draw may still fail, or
    // ignorePendingInterstitial may have withdrawn the request.
    queue_.add(screen, [this, screen](bool loaded) {
        if (loaded) displayIfAllowed(screen);
    });
    return true;
}

std::int64_t QVInterstitial::countUp(const char* counter) {
    const auto count = savedCounters_[counter].get<std::int64_t>() + 1;
    savedCounters_[counter] = count;
    require<QVTableToDisk>().write(savedCounters_, kCountersTable);
    return count;
}

const char* QVInterstitial::reasonToRefuse(const std::string& screen,
                                           std::int64_t showCount) const {
    if (static_cast<double>(showCount) <= settings_.showAfterCalls) return "Still skipping calls";
    if (onDisplay_) return "Interstitial currently on screen, ignoring call";
    if (require<QVIncentivizedInterstitial>().isOnScreen()) {
        return "Incentivized interstitial currently on screen, ignoring call";
    }
    if (!screens_.contains(screen)) return "Unknown screen, QVInterstitial not configurated";
    return nullptr;
}

bool QVInterstitial::isCutOff(const ScreenEntry& rules) const {
    // The last display time is not saved, so the first display after a launch is not cut off. With
    // a timer of 60 s and a display at 100 s, a request at 130 s is refused, since 30 s have
    // passed.
    return !rules.ignoreCutOff && lastDisplayTime_ &&
           !hasReached(launchTime() - *lastDisplayTime_, settings_.cutOffTimer);
}

bool QVInterstitial::displayIfAllowed(const std::string& screen) {
    if (!mayDisplay_.contains(screen)) {
        printText("QVAds :: WARNING :: Display aborted due to ignore pending");
        return false;
    }
    // onDisplay_ is tested again because another screen's ad may have come up during a load. With
    // a probability of 0.3, a draw of 0.25 displays and one of 0.3 does not.
    if (onDisplay_ || require<Random>().uniform() >= screens_.at(screen).rules.prob) return false;
    const auto ad = caches_.ready(screen);
    if (ad) display(ad, screen);
    return ad != nullptr;
}

void QVInterstitial::display(const Ref<AdObject>& ad, const std::string& screen) {
    AdNetworkModule& network = *ad->network;
    if (configQV().debug)
        printLine("QVAds :: Will show interstitial for network: {}", network.name());
    impressions_.begin(network,
                       {{"qv_ad_location", screen},
                        {"qv_ad_session_location_order", ++screens_.at(screen).sessionImpressions},
                        {"qv_ad_user_order", countUp(kImpressionTotal)},
                        {"view_complete", ""}});
    sharedBus().notify(kQVWillBlockUI);

    // Set before the network is called, so that a close arriving during that call clears it; set
    // afterwards, it would mark an ad that is already gone.
    onDisplay_ = &network;
    onDisplayTimeout_ = Timer(kLongestOnDisplay, [this] { onDisplay_ = nullptr; });
    QVSafeCall::safeCall([&] { network.displayInterstitial(ad, screen); });
    lastDisplayTime_ = launchTime();

    // The ad is used up. Its screen is queued ahead of any others left empty, and the loads wait
    // while onDisplay_ holds the queue.
    caches_.remove(ad);
    queue_.add(screen);
    queueEmptyScreens();
}

void QVInterstitial::close() {
    if (configQV().debug && onDisplay_) {
        printLine("QVAds :: Received didClose for network: {}", onDisplay_->name());
    }
    // Cleared before the notification, so that a listener asking for the next interstitial finds
    // the screen free. The queue restarts from a timer, outside the network's callback.
    onDisplay_ = nullptr;
    onDisplayTimeout_.cancel();
    QVSafeCall::safeCall([] { sharedBus().notify(kQVInterstitialClosedEvent); });
    queueRestart_ = Timer(0ms, [this] { queue_.run(); });
}

void QVInterstitial::resume(Seconds away) {
    // The limits are strict and add up: 30 s away changes nothing, 40 s closes the ad on display,
    // 2000 s also starts a new session, and 30000 s also has the cached ads validated.
    if (away > kSuspendTimeToClose && onDisplay_) close();
    if (away > kSuspendTimeToNewSession) {
        impressions_.startSession();
        for (auto& [screen, state] : screens_) {
            state.sessionImpressions = 0;
        }
    }
    if (away > kSuspendTimeToValidate) validateCaches();
}

void QVInterstitial::validateCaches() {
    std::set<Ref<AdObject>> asked;
    for (const auto& [screen, ads] : caches_.contents()) {
        for (const auto& ad : ads) {
            // An ad may be cached under several screens; the set makes sure that its network is
            // asked about it once.
            if (asked.insert(ad).second && !ad->network->validateCache(ad)) caches_.remove(ad);
        }
    }
    queueEmptyScreens();
}

void QVInterstitial::printDebugInformation() const {
    printText("screensCache");
    for (const auto& [screen, ads] : caches_.contents()) {
        printLine("{}: ", screen);
        for (const auto& ad : ads) {
            printLine("\t[{} - {}/{}]", toText(*ad), ad->network->name(),
                      ad->screen.value_or("nil"));
        }
    }
}

}  // namespace qv
