#pragma once

#include <deque>
#include <memory>

#include "engine/audio/AudioBuffer.hpp"
#include "engine/audio/Sound.hpp"

namespace engine {

/// The audible side of one play: an OpenAL source, and the queue of buffers that keeps it fed.
class AudioVoice {
public:
    /// Starts paused. `loops` counts the passes after the first, and is negative for no end. The
    /// sound must outlive the voice.
    AudioVoice(const AudioDevice& device, Sound& sound, int loops);
    ~AudioVoice();
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    void setGain(double gain);
    void setPitch(double pitch);
    void pause();

    /// Tops the queue up and plays: after the start, a pause, or a stall that let it run dry.
    void keepPlaying();

    /// Whether all of it has been heard.
    bool finished() const { return queue_.empty(); }

private:
    void dropPlayedBuffers();
    std::shared_ptr<AudioBuffer> nextBuffer();
    std::shared_ptr<AudioBuffer> nextOfPass();

    std::shared_ptr<AudioDevice::Context> context_;
    Sound& sound_;
    int loopsLeft_;
    bool passQueued_ = false;  ///< A whole sound's one buffer has been queued for this pass.
    unsigned source_ = 0;
    std::deque<std::shared_ptr<AudioBuffer>> queue_;
};

}  // namespace engine
