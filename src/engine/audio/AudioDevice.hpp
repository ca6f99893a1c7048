#pragma once

#include <memory>
#include <vector>

namespace engine {

/// The OpenAL device that `Audio` is heard through. The host opens it before any sound is loaded;
/// a runtime without one is silent, and otherwise behaves the same.
class AudioDevice {
public:
    /// The device and its context. Whatever was made on them shares them, and so may outlive this.
    struct Context;

    static constexpr int kLoopbackRate = 44100;

    /// Gives the runtime the system's default device. False when there is none.
    static bool open();

    /// Gives the runtime a device that mixes only when asked to `render`.
    static AudioDevice& openLoopback();

    explicit AudioDevice(std::shared_ptr<Context> context) : context_(std::move(context)) {}

    /// The next frames of a loopback device's mix, left and right interleaved.
    std::vector<float> render(int frames);

    const std::shared_ptr<Context>& context() const { return context_; }

private:
    std::shared_ptr<Context> context_;
};

}  // namespace engine
