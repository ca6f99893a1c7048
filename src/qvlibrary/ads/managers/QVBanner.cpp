/*
 * Takes one banner load at a time from request to answer. load sets lock_ to waiting, and
 * bannerLoadedCallback receives the network's answer, or a false one from the timeout. A banner
 * that is still wanted is kept and may start the cycle timer. A failed or canceled load goes to
 * dropLoad, which frees the lock and turns to the waiting request or a backfill.
 */
#include "qvlibrary/ads/managers/QVBanner.hpp"

#include <algorithm>

#include "engine/base/Console.hpp"
#include "qvlibrary/ads/debug/DebugNetworks.hpp"
#include "qvlibrary/ads/loading/NetworkOrdering.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"
#include "qvlibrary/core/QVNotification.hpp"

namespace qv {
namespace {

constexpr const char* kBannerScreen = "BannerScreen";
constexpr Millis kBannerLoadTimeoutTime = 15000ms;

constexpr const char* kCycleTimer = "cycle";
constexpr const char* kTimeoutTimer = "timeout";
constexpr const char* kFailureTimer = "failure";

}  // namespace

void QVBanner::addNetwork(const NetworkEntry& entry) {
    if (!debugNetwork_) start(entry);
}

void QVBanner::setDebugMode(bool enabled) {
    debugNetwork_ = enabled ? start(debugEntry(kDummyBanner, AdType::banner)) : nullptr;
}

AdNetworkModule* QVBanner::start(const NetworkEntry& entry) {
    AdNetworkModule* network = require<NetworkLoader>().startNetwork(
        entry, BannerCallbacks{.blockUI = lifetime_.guard([this] { sendBlockUiNotification(); })});
    if (network && std::ranges::count(networks_, network) == 0) networks_.push_back(network);
    return network;
}

void QVBanner::showBanner() {
    AdNetworkModule* drawn = drawByWeight(networks_, AdType::banner, kBannerScreen);
    if (lock_ == Lock::none) {
        load(drawn);
    } else {
        // Only the latest request is kept. A null draw is stored as well, and dropLoad then takes
        // it as a request and tries no backfill.
        nextRequest_ = drawn;
    }
}

void QVBanner::hideBanner() {
    // The lock is not freed here, so no second load starts before the first has ended. After show,
    // hide, show, the second show waits in nextRequest_ until the canceled load is dropped.
    if (lock_ == Lock::waiting) lock_ = Lock::canceled;
    stopTimer(kCycleTimer);
    nextRequest_.reset();
    // active_ is set only after current_, so the pointer is not null here. A second hide does not
    // reach the network.
    if (std::exchange(active_, false)) current_->hideBanner();
}

void QVBanner::load(AdNetworkModule* network) {
    if (debugNetwork_) network = debugNetwork_;
    if (!network) {
        printText(
            "QVAds :: Warning : Trying to display banner from unavailable network or no network "
            "enabled");
        return;
    }
    current_ = network;
    lock_ = Lock::waiting;
    active_ = true;
    const BannerAnswer answer =
        lifetime_.guard([this, network](bool loaded) { bannerLoadedCallback(network, loaded); });
    // Started before the network is asked, because an answer from inside showBanner must find the
    // timer in order to stop it.
    startTimer(kTimeoutTimer, kBannerLoadTimeoutTime, [answer] { answer(false); });
    network->showBanner(position_, anchorPoint_, answer);
}

void QVBanner::bannerLoadedCallback(const AdNetworkModule* network, bool loaded) {
    if (loaded) usedBackfill_.clear();
    // Drops an answer that comes when no load is open, or from a network that is no longer the
    // current one.
    if (lock_ == Lock::none || network != current_) {
        if (loaded) {
            printText(
                "QVBanner :: Warning :: Somehow reached an unreachable state (late response)");
        }
        return;
    }

    stopTimer(kTimeoutTimer);
    // If a success follows a failure before dropLoad has run, this calls the drop off and the
    // banner is kept.
    stopTimer(kFailureTimer);
    if (!loaded) {
        // Never from inside the call that has failed.
        startTimer(kFailureTimer, 1ms, [this] { dropLoad(); });
    } else if (lock_ == Lock::waiting) {
        keepLoadedBanner();
    } else {
        dropLoad();
    }
}

void QVBanner::keepLoadedBanner() {
    lock_ = Lock::none;
    // With a period of 0 or less the banner is not replaced by time.
    if (settings_.cyclingPeriod <= 0s) return;
    startTimer(kCycleTimer, settings_.cyclingPeriod, [this] {
        hideBanner();
        showBanner();
    });
}

void QVBanner::dropLoad() {
    // Both the lock and the request are read before hideBanner, which clears the request and would
    // turn a waiting lock into a canceled one.
    const bool stillWanted = std::exchange(lock_, Lock::none) == Lock::waiting;
    const auto request = nextRequest_;
    hideBanner();
    if (request) {
        load(*request);
    } else if (stillWanted) {
        displayBackFillNetwork();
    }
}

void QVBanner::displayBackFillNetwork() {
    const NetworkOrdering byPriority(AdType::banner, kBannerScreen, networks_);
    for (AdNetworkModule* network : byPriority.networks()) {
        const auto priority =
            network->getConfiguration(AdType::banner, kBannerScreen).backfillPriority;
        // A missing priority fails the comparison. With priorities A 1, B 2, C 3, and B drawn and
        // failed, the next tries are A, B, C: only networks started here are remembered, so B gets
        // another turn.
        if (priority > 0 && network != current_ &&
            std::ranges::count(usedBackfill_, network) == 0) {
            usedBackfill_.push_back(network);
            load(network);
            return;
        }
    }
    // No backfill is left, so no load starts. The next failure begins again from the lowest
    // priority number.
    usedBackfill_.clear();
}

void QVBanner::sendBlockUiNotification() {
    // Cycling starts again only when another banner has loaded.
    stopTimer(kCycleTimer);
    sharedBus().notify(kQVWillBlockUI);
}

}  // namespace qv
