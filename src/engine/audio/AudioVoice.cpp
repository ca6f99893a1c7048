#include "engine/audio/AudioVoice.hpp"

#include <utility>

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

// A stream is decoded some two seconds ahead, so that music plays on while a screen loads.
constexpr std::size_t kQueueLength = 12;
constexpr int kFramesPerBuffer = 8192;

ALint propertyOf(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

AudioVoice::AudioVoice(const AudioDevice& device, Sound& sound, int loops)
    : context_(device.context()), sound_(sound), loopsLeft_(loops) {
    alGenSources(1, &source_);
    // Left goes to the left and right to the right, not to speakers placed in a virtual room.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (sound_.stream_) sound_.stream_->seek(sound_.resumeAt_);
}

AudioVoice::~AudioVoice() {
    alDeleteSources(1, &source_);
}

void AudioVoice::setGain(double gain) {
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain));
}

void AudioVoice::setPitch(double pitch) {
    alSourcef(source_, AL_PITCH, static_cast<ALfloat>(pitch));
}

void AudioVoice::pause() {
    alSourcePause(source_);
}

void AudioVoice::keepPlaying() {
    // Read first: a source that stops after this is restarted by the next call, once the buffers
    // it has played are gone.
    const bool playing = propertyOf(source_, AL_SOURCE_STATE) == AL_PLAYING;
    dropPlayedBuffers();
    while (queue_.size() < kQueueLength) {
        auto buffer = nextBuffer();
        if (!buffer) break;
        const ALuint id = buffer->id();
        alSourceQueueBuffers(source_, 1, &id);
        queue_.push_back(std::move(buffer));
    }
    if (!playing && !queue_.empty()) alSourcePlay(source_);
}

void AudioVoice::dropPlayedBuffers() {
    for (ALint played = propertyOf(source_, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint id = 0;
        alSourceUnqueueBuffers(source_, 1, &id);
        queue_.pop_front();
    }
}

std::shared_ptr<AudioBuffer> AudioVoice::nextBuffer() {
    if (auto buffer = nextOfPass()) return buffer;
    if (loopsLeft_ == 0) return nullptr;
    if (loopsLeft_ > 0) --loopsLeft_;
    passQueued_ = false;
    if (sound_.stream_) sound_.stream_->seek({});
    return nextOfPass();
}

std::shared_ptr<AudioBuffer> AudioVoice::nextOfPass() {
    if (!sound_.stream_) return std::exchange(passQueued_, true) ? nullptr : sound_.buffer_;
    const auto samples = sound_.stream_->read(kFramesPerBuffer);
    if (samples.empty()) return nullptr;
    return std::make_shared<AudioBuffer>(context_, samples, sound_.stream_->sampleRate());
}

}  // namespace engine
