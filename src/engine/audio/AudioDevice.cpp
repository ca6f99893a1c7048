/*
 * Opens either the system's output or a loopback device, wraps device and context in one shared
 * owner, and hands that to the runtime as its `AudioDevice`. The context is made current on
 * creation, which OpenAL calls elsewhere rely on. `render` pulls mixed samples from a loopback
 * device.
 */
#include "engine/audio/AudioDevice.hpp"

#include <stdexcept>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/base/Runtime.hpp"

namespace engine {

struct AudioDevice::Context {
    Context(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }

    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The order matters: a context should not be current when destroyed, and a device cannot be
    // closed while it still has contexts. Either pointer may be null after a failed open.
    ~Context() {
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

bool AudioDevice::open() {
    auto opened = std::make_shared<Context>(alcOpenDevice(nullptr), nullptr);
    if (!opened->context) return false;
    Runtime::current().provide<AudioDevice>(std::move(opened));
    return true;
}

AudioDevice& AudioDevice::openLoopback() {
    // clang-format off
    constexpr ALCint kFormat[] = {ALC_FREQUENCY, kLoopbackRate,
                                  ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0};
    // clang-format on
    auto opened = std::make_shared<Context>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
    if (!opened->context) throw std::runtime_error("Cannot open OpenAL's loopback device");
    return Runtime::current().provide<AudioDevice>(std::move(opened));
}

std::vector<float> AudioDevice::render(int frames) {
    // Two floats per frame, so 441 frames, or 10 ms at the loopback rate, give 882 values.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(context_->device, samples.data(), frames);
    return samples;
}

}  // namespace engine
