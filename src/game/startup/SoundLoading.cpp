/*
 * Empties a queue of sounds by one record at each exit of a frame, once the first step is over.
 */
#include "game/startup/SoundLoading.hpp"

#include "engine/time/Frames.hpp"
#include "qvlibrary/audio/QVAudio.hpp"

namespace game {

SoundLoading::SoundLoading()
    : firstStep_(require<Frames>().count() + 1),
      stepping_(require<Frames>().exitFrame.listen([this] { loadNext(); })) {}

void SoundLoading::add(const SoundGroup& group) {
    waiting_.insert(waiting_.end(), group.begin(), group.end());
}

void SoundLoading::loadNext() {
    // The first step ends before the first frame is drawn.
    if (waiting_.empty() || require<Frames>().count() <= firstStep_) return;
    // The record leaves the queue before it loads, so one that throws is not tried again.
    const SoundRef next = waiting_.front();
    waiting_.pop_front();
    require<QVAudio>().loadSound(next);
}

}  // namespace game
