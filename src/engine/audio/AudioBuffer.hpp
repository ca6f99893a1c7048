/*
 * Ties the lifetime of one OpenAL buffer to a C++ object that cannot be copied, so its id is
 * deleted once.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioDevice.hpp"

namespace engine {

/// Stereo samples held by the device.
class AudioBuffer {
public:
    AudioBuffer(std::shared_ptr<AudioDevice::Context> context,
                std::span<const std::int16_t> samples, int sampleRate);
    ~AudioBuffer();
    AudioBuffer(const AudioBuffer&) = delete;
    AudioBuffer& operator=(const AudioBuffer&) = delete;

    unsigned id() const { return id_; }

private:
    // Keeps the context alive until the destructor has deleted the buffer, as members go after its
    // body.
    std::shared_ptr<AudioDevice::Context> context_;
    unsigned id_ = 0;
};

}  // namespace engine
