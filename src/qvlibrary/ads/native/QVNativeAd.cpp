/*
 * Keeps native ads cached for each configured screen and turns a cached ad into a view on request.
 * Networks are added first, because addScreensInfo looks them up by name and starts loading at
 * once. createNative uses up the cached ad and asks for the next, while caching_ marks the screens
 * whose load is still running.
 */
#include "qvlibrary/ads/native/QVNativeAd.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/ads/native/NativeAdView.hpp"
#include "qvlibrary/ads/registry/NetworkLoader.hpp"
#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {
namespace {

constexpr Millis kTimeToTryNext = 5000ms;
constexpr Millis kPrepareTimeLimit = 15000ms;

}  // namespace

void QVNativeAd::addNetwork(const NetworkEntry& entry) {
    // A network that did not start is left out of the map, so findStarted gives null for it.
    if (auto* network = require<NetworkLoader>().startNetwork(entry, NativeCallbacks{})) {
        networks_[entry.name] = network;
    }
}

void QVNativeAd::addScreensInfo(const ScreenEntries& screens) {
    const auto findStarted = [this](const std::string& name) {
        const auto found = networks_.find(name);
        return found == networks_.end() ? nullptr : found->second;
    };
    for (const auto& [screen, entry] : screens) {
        const auto prepare = [name = screen](AdNetworkModule& network, AdAnswer answer) {
            network.prepareNative(name, std::move(answer));
        };
        // An entry without a network list gets an empty one here, not a default set. The screen
        // has to be configured and opened before cacheScreen loads it.
        caches_.configure({.networkType = AdType::native,
                           .screen = screen,
                           .timeToTryNext = kTimeToTryNext,
                           .prepareTimeLimit = kPrepareTimeLimit,
                           .prepareAdObject = prepare,
                           .logsAttempts = false},
                          entry.networks.value_or(std::vector<ScreenNetwork>()), findStarted);
        caches_.open(screen);
        cacheScreen(screen);
    }
}

bool QVNativeAd::checkKnown(const std::string& screen) const {
    if (caches_.has(screen)) return true;
    printLine("QVAds - QVNativeAd :: WARNING :: Unknown screen {}", screen);
    return false;
}

void QVNativeAd::cacheScreen(const std::string& screen, const AdObjectLoader::Report& report) {
    // A request made during a running load reports false at once; it does not wait for that load's
    // result.
    if (caching_.contains(screen) || !checkKnown(screen)) return callIfSet(report, false);
    const auto onEnd = [this, screen, report](bool success) {
        caching_.erase(screen);
        callIfSet(report, success);
    };
    if (caches_.load(screen, onEnd)) {
        caching_.insert(screen);
    } else {
        printLine("QVAds - QVNativeAd :: WARNING :: No networks configured for {}", screen);
        callIfSet(report, false);
    }
}

Ref<NativeAdView> QVNativeAd::createNative(const std::string& screen, const Json& params) {
    Ref<NativeAdView> view;
    if (const auto ad = checkKnown(screen) ? caches_.ready(screen) : nullptr) {
        QVSafeCall::safeCall([&] { view = ad->network->createNative(ad, screen, params); });
        // The ad is dropped even if the network made no view from it, so it is not offered again.
        // The load that follows also runs when nothing was cached, so a request that returns null
        // still prepares for a later one.
        caches_.remove(ad);
    }
    cacheScreen(screen);
    if (view) view->info = view->getInfo();
    return view;
}

}  // namespace qv
