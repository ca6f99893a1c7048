#include "qvlibrary/ads/networks/ReadyVideo.hpp"

#include "qvlibrary/core/QVSafeCall.hpp"

namespace qv {

void ReadyVideo::prepare(AdAnswer answer, const Action& request) {
    if (const auto video = video_; video || !request) {
        callIfSet(answer, video);
        return;
    }
    answer_ = std::move(answer);
    request();
}

void ReadyVideo::onLoaded(bool loaded) {
    const auto video = loaded ? std::make_shared<AdObject>() : nullptr;
    if (video) {
        const auto replaced = std::exchange(video_, video);
        callIfSet(callbacks.available, video);
        if (replaced) callIfSet(callbacks.invalidate, replaced);
    }
    QVSafeCall::safeCall([&] { callIfSet(answer_, video); });
}

bool ReadyVideo::take(const Ref<AdObject>& video, RewardAnswer reward) {
    if (!video || video != video_) return false;
    reward_ = std::move(reward);
    callIfSet(callbacks.invalidate, std::exchange(video_, nullptr));
    return true;
}

}  // namespace qv
