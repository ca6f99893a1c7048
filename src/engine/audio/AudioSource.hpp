#pragma once

#include <memory>

namespace engine {

struct Playback;

/// One play of a sound. Once that has ended the handle is harmless, whoever has its channel now.
class AudioSource {
public:
    AudioSource() = default;
    explicit AudioSource(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    /// 1 is the sound as recorded; 2 is an octave up and twice as fast.
    void setPitch(double pitch) const;
    double pitch() const;

private:
    std::weak_ptr<Playback> playback_;
};

}  // namespace engine
