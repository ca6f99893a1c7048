/*
 * Runs waterfalls as overlapping attempts, each with one network. startNext takes a network off
 * the waterfall's shared queue and sets timers that ask it, start a successor when it is slow, and
 * end the attempt at the time limit. Both an answer that counts and the time limit lead to finish,
 * which passes on the ad or starts the successor, then logs and reports. openAttempts_ owns the
 * attempts and, through them, their timers.
 */
#include "qvlibrary/ads/loading/AdObjectLoader.hpp"

#include "engine/time/Clocks.hpp"
#include "engine/time/Timers.hpp"
#include "qvlibrary/analytics/QVAnalytics.hpp"
#include "qvlibrary/core/Assert.hpp"

namespace qv {

struct AdObjectLoader::Attempt {
    AdNetworkModule* network = nullptr;
    Ref<Waterfall> waterfall;
    Millis startTime{};
    // Set by the slow timer or by a failure, whichever comes first, so an attempt starts at most
    // one successor.
    bool triedNext = false;
    bool hasSuccessor = false;
    bool finished = false;
    Timer tryNextTimer;
    Timer abortTimer;
    Timer askTimer;
};

AdObjectLoader::AdObjectLoader(Params params) : params_(std::move(params)) {
    ensure(params_.prepareAdObject, "prepareAdObject must be implemented");
}

void AdObjectLoader::prepareNetworks(const NetworkList& networks, Report report) {
    startNext(std::make_shared<Waterfall>(
        Waterfall{{networks.begin(), networks.end()}, std::move(report)}));
}

AdObjectLoader::Report AdObjectLoader::firstOnly(Report report) {
    // Copies of the returned function share one report. It is swapped out before it is called, so
    // a call from inside it does nothing either.
    return [waiting = std::make_shared<Report>(std::move(report))](bool success) {
        callIfSet(std::exchange(*waiting, {}), success);
    };
}

bool AdObjectLoader::startNext(const Ref<Waterfall>& waterfall) {
    if (waterfall->untried.empty()) return false;
    const auto attempt = openAttempts_.emplace_back(std::make_shared<Attempt>());
    attempt->network = waterfall->untried.front();
    waterfall->untried.pop_front();
    attempt->waterfall = waterfall;
    attempt->startTime = launchTime();

    // The timers belong to the attempt, so it is there whenever one of them fires.
    const std::weak_ptr<Attempt> weak = attempt;
    const auto own = attempt->network->getConfiguration(params_.networkType, {});
    attempt->tryNextTimer = Timer(own.tryNextTime.value_or(params_.timeToTryNext),
                                  [this, weak] { tryNext(*weak.lock()); });
    attempt->abortTimer =
        Timer(params_.prepareTimeLimit, [this, weak] { finish(weak.lock(), nullptr); });
    attempt->askTimer = Timer(0ms, [this, weak] { ask(weak.lock()); });
    return true;
}

void AdObjectLoader::tryNext(Attempt& attempt) {
    if (!std::exchange(attempt.triedNext, true))
        attempt.hasSuccessor = startNext(attempt.waterfall);
}

void AdObjectLoader::ask(const Ref<Attempt>& attempt) {
    auto answer = [this, network = attempt->network,
                   weak = std::weak_ptr(attempt)](const Ref<AdObject>& ad) {
        if (ad) ad->network = network;
        const auto open = weak.lock();
        // The network may answer after the loader is gone. The attempts went with it, so the lock
        // fails before `this` is used. A second answer is dropped here too.
        if (!open || open->finished) return;
        // An ad for another screen leaves the attempt open until a fitting answer or the time
        // limit.
        if (ad && ad->screen && ad->screen != params_.screen) return;
        finish(open, ad);
    };
    params_.prepareAdObject(*attempt->network, std::move(answer));
}

void AdObjectLoader::finish(const Ref<Attempt>& attempt, const Ref<AdObject>& ad) {
    attempt->finished = true;
    std::erase(openAttempts_, attempt);
    if (ad) {
        callIfSet(params_.onLoaded, ad);
    } else {
        // Must come before the report below, which depends on whether a successor was started, now
        // or earlier by the slow timer.
        tryNext(*attempt);
    }
    if (params_.logsAttempts) {
        analytics().logEvent(
            "qv_ads_cache_completed",
            {{"qv_ad_network", attempt->network->name()},
             {"qv_ad_type", toText(params_.networkType)},
             {"qv_cache_load_time", Seconds(launchTime() - attempt->startTime).count()},
             {"qv_cache_completed", ad ? 1 : 0}});
    }
    // With networks A and B, where A is slow and B has been started, a failure of A is silent
    // because B will report. If B then fails, the queue is empty and it reports false. Had A
    // succeeded instead, both would report: true, then false.
    if (ad || !attempt->hasSuccessor) callIfSet(attempt->waterfall->report, ad != nullptr);
}

}  // namespace qv
