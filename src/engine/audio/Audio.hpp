#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/AudioSource.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/base/Connection.hpp"
#include "engine/time/Duration.hpp"

namespace engine {

struct PlayOptions {
    int channel = 0;                 ///< 0 takes the lowest free one.
    int loops = 0;                   ///< Passes after the first; negative for no end.
    std::optional<Millis> duration;  ///< The play ends after this long at the latest.

    /// Runs once, at the start of the step after the play ended; with false when it was stopped.
    std::function<void(bool completed)> onComplete;
};

struct PlayResult {
    int channel = 0;  ///< 0 when the play was refused.
    AudioSource source;
};

/// Plays sounds on channels numbered from 1, and notes each play in the journal.
class Audio {
public:
    static constexpr int kChannels = 32;

    /// `service` is its name in the journal.
    explicit Audio(std::string service = "audio");

    // Both throw a `FileError` when the file is missing or damaged.
    static Ref<Sound> loadSound(std::string file);
    static Ref<Sound> loadStream(std::string file);

    /// Refused when the channel is taken or none is free, and for a stream that has a channel.
    PlayResult play(Ref<Sound> sound, PlayOptions options = {});

    /// Takes a sound back to its start, on the channels that have it too.
    void rewind(Sound& sound);

    // Each gives 1 when it changed the channel, 0 when there was nothing to do, and -1 for a number
    // that is no channel.
    int stop(int channel);
    int pause(int channel);
    int resume(int channel);

    /// False for a paused channel, which is taken all the same.
    bool isPlaying(int channel) const;
    AudioSource source(int channel) const;

    // Volumes run from 0 to 1 and stay with the channel from one play to the next. It is heard at
    // the lower of its volume and its maximum volume, times the master volume.
    double volume(int channel) const;
    void setVolume(int channel, double volume);
    void setMaxVolume(int channel, double volume);
    void setMasterVolume(double volume);

private:
    struct Channel {
        Ref<Playback> playback;
        double volume = 1;
        double maxVolume = 1;
    };

    Channel* find(int channel);
    const Channel* find(int channel) const;
    /// With null, the first free channel. 0 when there is none.
    int firstChannelWith(const Sound* sound) const;
    void startVoice(Channel& channel);
    void applyGain(Channel& channel) const;
    void advance();
    static void finish(Channel& channel, bool completed);

    std::string service_;
    std::array<Channel, kChannels> channels_;
    double masterVolume_ = 1;
    Connection stepping_;
};

}  // namespace engine
