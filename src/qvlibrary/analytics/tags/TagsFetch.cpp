/*
 * Starts a fetch on each provider and gathers the answers in a shared map until all are in or the
 * timer fires. The timer also serves as the state: while it is active the download is running, and
 * finish cancels it.
 */
#include "qvlibrary/analytics/tags/TagsFetch.hpp"

#include <algorithm>

#include "engine/time/Clocks.hpp"

namespace qv {

TagsFetch::TagsFetch(const std::vector<TagProvider*>& providers, FetchParams params)
    : params_(std::move(params)), start_(launchTime()) {
    for (auto* provider : providers) {
        // This Ref points at one entry but owns the whole map, so a late answer can still be
        // written after the TagsFetch is gone.
        const Ref<FetchResult> result(results_, &(*results_)[std::string(provider->name())]);
        provider->fetch([result, start = start_, answered = lifetime_.guard([this] {
            finishIfAnswered();
        })](bool success) mutable {
            result->success = success;
            result->downloadTime = launchTime() - start;
            answered();
        });
    }
    // Started after the loop. Until it is active finishIfAnswered does nothing, so an immediate
    // answer cannot end the download while results_ still lacks later providers.
    timeout_ = Timer(params_.fetchTimeout, [this] { timeOut(); });
}

void TagsFetch::finishIfAnswered() {
    const auto answered = [](const auto& entry) { return entry.second.downloadTime.has_value(); };
    if (timeout_.active() && std::ranges::all_of(*results_, answered)) finish();
}

void TagsFetch::timeOut() {
    for (auto& [name, result] : *results_) {
        if (result.downloadTime) continue;
        result.timedOut = true;
        result.downloadTime = launchTime() - start_;
    }
    finish();
}

void TagsFetch::finish() {
    timeout_.cancel();
    // Emptying onFinish before the call makes sure it runs once.
    callIfSet(std::exchange(params_.onFinish, {}), Ref<const FetchResults>(results_));
}

}  // namespace qv
