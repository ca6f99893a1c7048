/*
 * Uploads 16-bit stereo samples into an OpenAL buffer and deletes that buffer on destruction.
 */
#include "engine/audio/AudioBuffer.hpp"

#include <AL/al.h>

namespace engine {

AudioBuffer::AudioBuffer(std::shared_ptr<AudioDevice::Context> context,
                         std::span<const std::int16_t> samples, int sampleRate)
    : context_(std::move(context)) {
    alGenBuffers(1, &id_);
    // OpenAL copies the samples here, so the caller's span need not outlive the constructor.
    alBufferData(id_, AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), sampleRate);
}

AudioBuffer::~AudioBuffer() {
    alDeleteBuffers(1, &id_);
}

}  // namespace engine
