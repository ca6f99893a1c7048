/*
 * Plays one streamed file at a time on a private set of channels.
 */
#include "engine/audio/Media.hpp"

namespace engine {

void Media::playSound(std::string file) {
    stopSound();
    const Ref<Sound> sound = Audio::loadStream(std::move(file));
    sound_ = sound;
    soundChannel_ = channels_.play(sound).channel;
}

void Media::stopSound() {
    // After its play has ended, the channel number may already belong to an event sound.
    if (!sound_.expired()) channels_.stop(soundChannel_);
}

}  // namespace engine
