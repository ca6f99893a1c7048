#include "engine/audio/Audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/Playback.hpp"
#include "engine/base/Journal.hpp"
#include "engine/base/Runtime.hpp"
#include "engine/time/Frames.hpp"

namespace engine {

Audio::Audio(std::string service)
    : service_(std::move(service)),
      stepping_(require<Frames>().simulate.listen([this] { advance(); })) {}

Ref<Sound> Audio::loadSound(std::string file) {
    return std::make_shared<Sound>(std::move(file), Sound::Kind::whole);
}

Ref<Sound> Audio::loadStream(std::string file) {
    return std::make_shared<Sound>(std::move(file), Sound::Kind::stream);
}

PlayResult Audio::play(Ref<Sound> sound, PlayOptions options) {
    if (!sound || (sound->isStream() && firstChannelWith(sound.get()) != 0)) return {};
    const int number = options.channel != 0 ? options.channel : firstChannelWith(nullptr);
    Channel* channel = find(number);
    if (!channel || channel->playback) return {};

    require<Journal>().note(
        service_, "play", {{"file", sound->file()}, {"channel", number}, {"loops", options.loops}});
    channel->playback = std::make_shared<Playback>();
    channel->playback->position = sound->resumeAt_;
    channel->playback->sound = std::move(sound);
    channel->playback->options = std::move(options);
    startVoice(*channel);
    return {number, AudioSource(channel->playback)};
}

void Audio::rewind(Sound& sound) {
    sound.resumeAt_ = {};
    for (Channel& channel : channels_) {
        if (!channel.playback || channel.playback->sound.get() != &sound) continue;
        channel.playback->position = {};
        startVoice(channel);
    }
}

int Audio::stop(int number) {
    Channel* channel = find(number);
    if (!channel) return -1;
    if (!channel->playback) return 0;
    finish(*channel, false);
    return 1;
}

int Audio::pause(int number) {
    Channel* channel = find(number);
    if (!channel) return -1;
    if (!isPlaying(number)) return 0;
    channel->playback->paused = true;
    if (channel->playback->voice) channel->playback->voice->pause();
    return 1;
}

int Audio::resume(int number) {
    Channel* channel = find(number);
    if (!channel) return -1;
    if (!channel->playback || !channel->playback->paused) return 0;
    channel->playback->paused = false;
    if (channel->playback->voice) channel->playback->voice->keepPlaying();
    return 1;
}

bool Audio::isPlaying(int number) const {
    const Channel* channel = find(number);
    return channel && channel->playback && !channel->playback->paused;
}

AudioSource Audio::source(int number) const {
    const Channel* channel = find(number);
    return channel ? AudioSource(channel->playback) : AudioSource();
}

double Audio::volume(int number) const {
    const Channel* channel = find(number);
    return channel ? channel->volume : 0;
}

void Audio::setVolume(int number, double volume) {
    if (Channel* channel = find(number)) {
        channel->volume = std::clamp(volume, 0.0, 1.0);
        applyGain(*channel);
    }
}

void Audio::setMaxVolume(int number, double volume) {
    if (Channel* channel = find(number)) {
        channel->maxVolume = std::clamp(volume, 0.0, 1.0);
        applyGain(*channel);
    }
}

void Audio::setMasterVolume(double volume) {
    masterVolume_ = std::clamp(volume, 0.0, 1.0);
    for (Channel& channel : channels_) {
        applyGain(channel);
    }
}

Audio::Channel* Audio::find(int number) {
    return const_cast<Channel*>(std::as_const(*this).find(number));
}

const Audio::Channel* Audio::find(int number) const {
    if (number < 1 || number > kChannels) return nullptr;
    return &channels_[static_cast<std::size_t>(number - 1)];
}

int Audio::firstChannelWith(const Sound* sound) const {
    for (int number = 1; number <= kChannels; ++number) {
        const Ref<Playback>& playback = find(number)->playback;
        if ((playback ? playback->sound.get() : nullptr) == sound) return number;
    }
    return 0;
}

void Audio::startVoice(Channel& channel) {
    const auto* device = findModule<AudioDevice>();
    if (!device) return;
    Playback& playback = *channel.playback;
    AudioVoice& voice = playback.voice.emplace(*device, *playback.sound, playback.options.loops);
    voice.setPitch(playback.pitch);
    applyGain(channel);
    if (!playback.paused) voice.keepPlaying();
}

void Audio::applyGain(Channel& channel) const {
    if (!channel.playback || !channel.playback->voice) return;
    channel.playback->voice->setGain(std::min(channel.volume, channel.maxVolume) * masterVolume_);
}

void Audio::advance() {
    for (Channel& channel : channels_) {
        if (!channel.playback || channel.playback->paused) continue;
        Playback& playback = *channel.playback;
        playback.position += kStep * playback.pitch;
        playback.elapsed += kStep;
        if (playback.voice) playback.voice->keepPlaying();
        if (playback.reachedEnd() || playback.timeIsUp()) finish(channel, true);
    }
}

void Audio::finish(Channel& channel, bool completed) {
    const Ref<Playback> playback = std::move(channel.playback);
    if (Sound& sound = *playback->sound; sound.isStream()) {
        const Millis inPass{std::fmod(playback->position.count(), sound.length().count())};
        sound.resumeAt_ = playback->reachedEnd() ? Millis{} : inPass;
    }
    if (auto& callback = playback->options.onComplete) {
        require<Frames>().post(
            [callback = std::move(callback), completed] { callback(completed); });
    }
}

}  // namespace engine
