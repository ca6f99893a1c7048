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
        // Held before it is announced, so that a show made at the news finds it. The manager keeps
        // every video that it heard of, until it is withdrawn.
        const auto replaced = std::exchange(video_, video);
        callIfSet(callbacks.available, video);
        if (replaced) callIfSet(callbacks.invalidate, replaced);
    }
    QVSafeCall::safeCall([&] { callIfSet(answer_, video); });
}

void ReadyVideo::onAvailable(bool available) {
    if (available && !video_) {
        const auto video = video_ = std::make_shared<AdObject>();
        callIfSet(callbacks.available, video);
    } else if (!available && video_) {
        callIfSet(callbacks.invalidate, std::exchange(video_, nullptr));
    }
}

void ReadyVideo::answerRequest(bool loaded) const {
    QVSafeCall::safeCall([&] { callIfSet(answer_, loaded ? video_ : nullptr); });
}

bool ReadyVideo::play(const Ref<AdObject>& video, RewardAnswer reward) {
    if (!video || video != video_) return false;
    reward_ = std::move(reward);
    return true;
}

bool ReadyVideo::take(const Ref<AdObject>& video, RewardAnswer reward) {
    if (!play(video, std::move(reward))) return false;
    onAvailable(false);
    return true;
}

}  // namespace qv
