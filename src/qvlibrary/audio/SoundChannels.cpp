/*
 * Keeps a table from channel number to the record last given to it and its running fade, and
 * leaves volume, stopping and playing state to the audio service. A channel enters the table
 * through `assign`, which must come before `fade`, and leaves it through `stop`. The channel lists
 * are copies in ascending order, so callers may stop channels while walking them.
 */
#include "qvlibrary/audio/SoundChannels.hpp"

#include "engine/base/Console.hpp"

namespace qv {

void SoundChannels::assign(int channel, const SoundInfo& record) {
    // Replacing the whole entry destroys the old tween too, so it cannot go on changing the new
    // sound's volume.
    entries_[channel] = {.record = &record};
}

int SoundChannels::stop(int channel) {
    entries_.erase(channel);
    return audio_.stop(channel);
}

void SoundChannels::fade(int channel, double volume, Millis time, Action onComplete) {
    Entry& entry = entries_.at(channel);
    // For such a record `onComplete` is dropped without being run.
    if (entry.record->mediaAPIType) {
        printText("QVAudio :: WARNING :: Trying to set volume of sound with mediaAPIType set");
        return;
    }
    const auto setVolume = [this, channel](double value) { audio_.setVolume(channel, value); };
    // Starts from the present volume, so a fade replaced at 0.4 goes on from 0.4 without a jump.
    entry.fade = Tween({.tracks = {trackBetween(audio_.volume(channel), volume, setVolume)},
                        .time = time,
                        .onComplete = std::move(onComplete)});
}

bool SoundChannels::isSoundFading(const SoundInfo& record) const {
    const std::vector<int> channels = channelsForSound(record);
    // Only the lowest channel is asked: for a record on 2 and 5, the fade on 2 decides.
    return !channels.empty() && entries_.at(channels.front()).fade.active();
}

std::vector<int> SoundChannels::all() const {
    std::vector<int> channels;
    for (const auto& [channel, entry] : entries_) {
        channels.push_back(channel);
    }
    return channels;
}

std::vector<int> SoundChannels::channelsForSound(SoundRef sound) const {
    std::vector<int> channels = all();
    // Records are matched by address. A variant set has a null record here and so matches no
    // channel.
    std::erase_if(channels,
                  [&](int number) { return entries_.at(number).record != sound.record(); });
    return channels;
}

std::vector<int> SoundChannels::getChannelsPlaying() const {
    std::vector<int> channels = all();
    std::erase_if(channels, [this](int number) { return !audio_.isPlaying(number); });
    return channels;
}

}  // namespace qv
