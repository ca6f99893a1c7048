#pragma once

#include <map>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/time/Tweens.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"

namespace qv {

/// Which record was last played on each channel, and the fade that runs there. A sound that ends by
/// itself keeps its entry until the channel is stopped or used again.
class SoundChannels {
public:
    /// Gives the channel to a record. A fade that was running on it ends without its completion.
    void assign(int channel, const SoundInfo& record);

    /// Stops the channel and forgets it. Gives the audio service's answer.
    int stop(int channel);

    /// Takes the place of a fade that runs on the channel, which must have a record.
    void fade(int channel, double volume, Millis time, Action onComplete = {});

    bool contains(int channel) const { return entries_.contains(channel); }
    bool isSoundFading(const SoundInfo& record) const;

    std::vector<int> all() const;
    std::vector<int> channelsForSound(SoundRef sound) const;
    std::vector<int> getChannelsPlaying() const;

private:
    struct Entry {
        const SoundInfo* record = nullptr;
        Tween fade;
    };

    Audio& audio_ = require<Audio>();
    std::map<int, Entry> entries_;
};

}  // namespace qv
