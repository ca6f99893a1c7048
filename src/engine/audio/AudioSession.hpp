#pragma once

namespace engine {

/// How the game shares the device's sound with other applications.
struct AudioSession {
    enum class MixMode {
        solo,    ///< Other audio is silenced.
        ambient  ///< The game is heard over it.
    };

    MixMode mixMode = MixMode::solo;
    bool otherAudioIsPlaying = false;  ///< Set by a host that can tell.
};

}  // namespace engine
