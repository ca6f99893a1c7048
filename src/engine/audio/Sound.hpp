#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/SoundFile.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

class AudioBuffer;

/// A loaded sound file of the resources. It is released with its last owner, which may be a
/// channel that still plays it.
class Sound {
public:
    enum class Kind {
        whole,  ///< Decoded at once; any number of channels can play it.
        stream  ///< Decoded while it plays, on one channel at a time.
    };

    /// What a file gives on the way to a sound, on any thread.
    struct Decoded {
        /// Throws a `FileError` when the file is missing or damaged. `samples` holds a whole
        /// sound's if `decode` asks for them. Only a stream's file stays open: its decoder's state
        /// is freed on the thread that read it, which reuses it for the next file.
        Decoded(const std::filesystem::path& path, Kind kind, bool decode);

        Millis length{};
        std::optional<SoundFile> stream;
        std::vector<std::int16_t> samples;
        int sampleRate = 0;
    };

    /// Throws a `FileError` when the file is missing or damaged.
    Sound(std::string file, Kind kind);

    /// A whole sound is heard only with the samples of its file.
    Sound(std::string file, Decoded decoded);

    const std::string& file() const { return file_; }
    Millis length() const { return length_; }
    bool isStream() const { return stream_.has_value(); }

private:
    friend class Audio;
    friend class AudioVoice;

    std::string file_;
    Millis length_{};
    std::shared_ptr<AudioBuffer> buffer_;  ///< Of a whole sound, when there is a device.
    std::optional<SoundFile> stream_;
    Millis resumeAt_{};  ///< A stream that was stopped goes on from there unless it is rewound.
};

}  // namespace engine
