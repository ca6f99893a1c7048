/*
 * Gives the audio tests short access to the manager and the service beneath it, with three sample
 * sounds that share one file.
 */
#pragma once

#include "qvlibrary/audio/QVAudio.hpp"
#include "support/EngineTest.hpp"

namespace qv {

class AudioFixture : public support::EngineTest {
protected:
    static constexpr const char* kPop = "qvlibrary/QVAssets/Sounds/snd_generic_button.ogg";

    static QVAudio& manager() { return require<QVAudio>(); }
    static Audio& service() { return require<Audio>(); }

    /// The channel of a play; -1 when it was dropped.
    static int play(SoundRef sound, double volume = 1) {
        const auto result = manager().playSound(sound, volume);
        return result ? result->channel : -1;
    }

    const SoundInfo effect{.file = kPop};
    const SoundInfo hum{.file = kPop, .loops = -1};
    // Both fades take 500 ms, so tests wait 600 ms to be past one.
    const SoundInfo music{
        .file = kPop, .isBackground = true, .loops = -1, .fadein = 500ms, .fadeout = 500ms};
};

}  // namespace qv
