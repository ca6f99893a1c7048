/*
 * Starts the load of the head, waits for its outcome, then calls back, drops the head and goes on
 * to the next.
 */
#include "qvlibrary/ads/loading/CachingQueue.hpp"

#include <algorithm>

#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {

void CachingQueue::add(const std::string& screen, Outcome callback) {
    const auto queued = std::ranges::find(entries_, screen, &Entry::screen);
    if (queued == entries_.end()) {
        entries_.push_back({screen, std::move(callback)});
    } else if (callback) {
        queued->callback = std::move(callback);
    }
    run();
}

void CachingQueue::run() {
    if (running_ || entries_.empty() || params_.isHeld()) return;
    running_ = true;
    params_.load(entries_.front().screen, [this](bool loaded) {
        // Put off to a timer, so that a load that answers at once does not start the next one from
        // inside itself.
        nextFrame_ = Timer(0ms, [this, loaded] { finishHead(loaded); });
    });
}

void CachingQueue::finishHead(bool loaded) {
    if (const auto callback = entries_.front().callback) QVSafeCall::safeCall(callback, loaded);
    entries_.pop_front();
    running_ = false;
    run();
}

}  // namespace qv
