#pragma once

#include <string>

#include "engine/audio/Audio.hpp"

namespace engine {

/// The media service of old Android devices, which is quicker to respond there than `Audio`. It has
/// no volume, pitch or completion, and takes none of the numbered channels.
class Media {
public:
    /// Throws a `FileError` when the file is missing or damaged.
    static Ref<Sound> newEventSound(std::string file) { return Audio::loadSound(std::move(file)); }

    void playEventSound(Ref<Sound> sound) { channels_.play(std::move(sound)); }

    /// Plays one file at a time, in place of the one before. Throws as `newEventSound` does.
    void playSound(std::string file);
    void stopSound();

private:
    Audio channels_{"media"};
    int soundChannel_ = 0;
    std::weak_ptr<Sound> sound_;  ///< Expires when its play ends.
};

}  // namespace engine
