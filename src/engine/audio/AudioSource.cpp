/*
 * Reaches a play's pitch through a weak handle: once the play is gone, setting does nothing and
 * reading gives 1.
 */
#include "engine/audio/AudioSource.hpp"

#include "engine/audio/Playback.hpp"

namespace engine {

void AudioSource::setPitch(double pitch) const {
    const auto playback = playback_.lock();
    // Written as a negation so that NaN is refused too.
    if (!playback || !(pitch > 0)) return;
    playback->pitch = pitch;
    if (playback->voice) playback->voice->setPitch(pitch);
}

double AudioSource::pitch() const {
    const auto playback = playback_.lock();
    return playback ? playback->pitch : 1;
}

}  // namespace engine
