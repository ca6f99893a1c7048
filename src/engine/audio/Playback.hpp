#pragma once

#include <optional>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioVoice.hpp"

namespace engine {

/// What occupies a channel. It moves on by the game's clock, whether or not it is heard.
struct Playback {
    Ref<Sound> sound;
    PlayOptions options;
    Millis position{};  ///< In the sound, counting on through its loops.
    Millis elapsed{};   ///< Unlike the position, not sped up by the pitch.
    double pitch = 1;
    bool paused = false;
    std::optional<AudioVoice> voice;  ///< None without a device.

    bool timeIsUp() const { return options.duration && hasReached(elapsed, *options.duration); }

    /// A device has a clock of its own, and is left to finish.
    bool reachedEnd() const {
        return options.loops >= 0 &&
               hasReached(position, sound->length() * (options.loops + 1.0)) &&
               (!voice || voice->finished());
    }
};

}  // namespace engine
