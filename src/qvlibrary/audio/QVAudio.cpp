/*
 * Plays sounds on the audio service's channels, or through an older media service for certain
 * records on old Android. loadSound reads a file at once, while loadSoundGroup leaves it pending
 * in loading_ until settle moves it to loadedSounds_; a sound is in at most one of these maps.
 * playSound picks a record, loads it if needed, finds a channel and enters it in soundChannels_,
 * where stopping, pausing and volume changes look it up later.
 */
#include "qvlibrary/audio/QVAudio.hpp"

#include <algorithm>

#include "engine/audio/Media.hpp"
#include "engine/base/Console.hpp"
#include "engine/base/Guarded.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/StackTrace.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"

namespace qv {
namespace {

void warn(std::string_view text) {
    printLine("WARNING : QVAudio : {}", text);
}

/// Whether there is no sound, which is worth a warning.
bool isAbsent(SoundRef sound, std::string_view warning) {
    if (!sound) warn(warning);
    return !sound;
}

// On Android 4 a record with a mediaAPIType that is not background takes the old path; on Android
// 5, or as background music, the same record takes the normal one.
bool usesOldMedia(const SoundInfo& record) {
    const bool oldAndroid = platform().android && platform().majorVersion < 5;
    return oldAndroid && record.mediaAPIType && !record.isBackground;
}

Ref<Sound> loadFile(const SoundInfo& record) {
    if (record.isBackground) return Audio::loadStream(record.file);
    if (!usesOldMedia(record)) return Audio::loadSound(record.file);
    // playOldMedia plays this type straight from its file, so there is no handle to keep.
    // soundIsLoaded therefore stays false for it, which is why playSound leaves out its warning.
    if (record.mediaAPIType == MediaAPIType::sound) return nullptr;
    printLine("QVAudio : loading sound with old media api : \t{}", record.file);
    return Media::newEventSound(record.file);
}

void playOldMedia(const SoundInfo& record, Ref<Sound> eventSound) {
    if (record.mediaAPIType == MediaAPIType::sfx) {
        require<Media>().playEventSound(std::move(eventSound));
    } else {
        guarded([&] { require<Media>().playSound(record.file); });
    }
}

/// Whether the record is the old media service's, which can stop only its single sound.
bool stopOldMedia(const SoundInfo* record) {
    // A null record, as a set of sounds has, counts as not belonging to the old service. For a
    // record of type sfx the answer is true although nothing is stopped.
    if (!record || !usesOldMedia(*record)) return false;
    if (record->mediaAPIType == MediaAPIType::sound) require<Media>().stopSound();
    return true;
}

/// Adds up the audio service's answers, leaving out its errors.
template <class Operation>
QVAudio::ChannelResult sumOver(const std::vector<int>& channels, Operation operation) {
    QVAudio::ChannelResult result;
    for (const int channel : channels) {
        // Negative answers are errors and count as 0: answers of 1, -1 and 1 add up to 2.
        result.count += std::max(operation(channel), 0);
    }
    return result;
}

}  // namespace

std::optional<PlayResult> QVAudio::playSound(SoundRef sound, double volume, double pitch,
                                             std::function<void(bool)> onComplete,
                                             std::source_location caller) {
    if (isAbsent(sound, "playSound - soundInfo is nil!")) {
        if (configQV().debug) printText(stackTraceAt(caller));
        return std::nullopt;
    }
    // From here on the picked record, not the set it may come from, is what gets loaded, played
    // and entered under a channel.
    const SoundInfo* picked = picker_.pick(sound);
    // Checked before loading, so a silenced sound causes no file to be read.
    if (!picked || isSilenced(*picked)) return std::nullopt;
    const SoundInfo& record = *picked;

    // A record played by file through the old media service is not loaded; elsewhere it is, or
    // it would never sound, but without the warning.
    if (!soundIsLoaded(record)) {
        if (record.mediaAPIType != MediaAPIType::sound) {
            warn(
                fmt::format("playSound - playing sound was not loaded (will load sound file: '{}')",
                            record.file));
        }
        loadSound(record);
    }
    if (usesOldMedia(record)) {
        // This path has no channel to return, and volume, pitch and onComplete are not passed on.
        playOldMedia(record, handleOf(record));
        return std::nullopt;
    }

    // A channel taken over keeps playing from where it is; onComplete is handed on just for a
    // fresh play.
    const std::optional<int> takenOver = channelToTakeOver(record);
    const PlayResult play = takenOver ? PlayResult{*takenOver, audio_.source(*takenOver)}
                                      : playOnListedChannel(record, std::move(onComplete));
    // Channel 0 means that the play failed, so nothing may be entered for it in soundChannels_.
    if (play.channel == 0) {
        warn(fmt::format("playSound - Failed on Audio::play of '{}'", record.file));
        return play;
    }
    soundChannels_.assign(play.channel, record);
    // A fresh play with a fade-in starts at 0. A taken-over channel with a fade-in keeps its
    // present volume, so the new fade goes on from there without a jump. Without a fade-in the
    // volume is set at once.
    if (!record.fadein || !takenOver) audio_.setVolume(play.channel, record.fadein ? 0 : volume);
    audio_.setMaxVolume(play.channel, volume);
    play.source.setPitch(pitch);
    // The target is 1 whatever volume was asked for; that volume was set above as the channel's
    // maximum.
    if (record.fadein) soundChannels_.fade(play.channel, 1, *record.fadein);
    return play;
}

QVAudio::ChannelResult QVAudio::stopSound(SoundRef sound, bool shouldDispose) {
    if (isAbsent(sound, "Trying to stop nil sound")) return {.success = false};
    // A set is not stopped as a whole: the record the picker gives back for it is, and without one
    // the call fails.
    const SoundInfo* record = sound.set() ? picker_.forget(*sound.set()) : sound.record();
    if (!record) return {.success = false};
    // The count is 1 for the old service, whether or not something was playing.
    if (stopOldMedia(record)) return {.count = 1};
    // A record with a fadeout does not stop at once, so the result leaves out the channels that
    // are still fading.
    if (record->fadeout) return stopWithFadeOut(*record, *record->fadeout, shouldDispose);

    const ChannelResult result = stopChannels(soundChannels_.channelsForSound(*record));
    releaseOrRewind(*record, shouldDispose);
    return result;
}

QVAudio::ChannelResult QVAudio::stopWithFadeOut(SoundRef sound, Millis time, bool shouldDispose) {
    if (isAbsent(sound, "Trying to stop nil sound")) return {.success = false};
    if (stopOldMedia(sound.record())) return {};

    const std::vector<int> channels = soundChannels_.channelsForSound(sound);
    for (const int channel : channels) {
        // Disposal waits for the end of the fade, because the sound is still heard until then. The
        // callback holds its own copies of the channel and the sound.
        soundChannels_.fade(channel, 0, time, [this, channel, sound, shouldDispose] {
            soundChannels_.stop(channel);
            releaseOrRewind(sound, shouldDispose);
        });
    }
    // With no channel there is no fade to end, so the callback above would not dispose of the
    // sound.
    if (channels.empty() && shouldDispose) forget(sound);
    return {};
}

void QVAudio::pauseSound(SoundRef sound) {
    if (isAbsent(sound, "Trying to pause nil sound")) return;
    pauseChannels(soundChannels_.channelsForSound(sound));
}

void QVAudio::resumeSound(SoundRef sound) {
    if (isAbsent(sound, "Trying to resume nil sound")) return;
    resumeChannels(soundChannels_.channelsForSound(sound));
}

void QVAudio::rewindSound(SoundRef sound) {
    // A record whose file is still being read has not played, and is at its start.
    const auto found = loadedSounds_.find(sound);
    if (found != loadedSounds_.end() && found->second) audio_.rewind(*found->second);
}

void QVAudio::setSoundVolume(SoundRef sound, double volume) {
    if (isAbsent(sound, "Trying to set volume of nil sound")) return;
    for (const int channel : soundChannels_.channelsForSound(sound)) {
        audio_.setVolume(channel, volume);
    }
}

QVAudio::ChannelResult QVAudio::stopBgm(bool shouldDispose) {
    return stopLoaded([](const SoundInfo& record) { return record.isBackground; }, shouldDispose);
}

QVAudio::ChannelResult QVAudio::stopSfx(bool shouldDispose) {
    const auto stoppable = [](const SoundInfo& record) {
        return !record.isBackground && !record.dontStopSoundWhenDisablingSfx;
    };
    return stopLoaded(stoppable, shouldDispose);
}

QVAudio::ChannelResult QVAudio::stopAll(bool shouldDispose) {
    return stopLoaded([](const SoundInfo&) { return true; }, shouldDispose);
}

Ref<Sound> QVAudio::loadSound(SoundRef sound) {
    // One whose group is being read gives nothing, as it would had the group been read at once;
    // waiting for it tells a file that fails now.
    if (loading_.contains(sound)) {
        settle(sound);
        return nullptr;
    }
    if (!isLoadable(sound)) return nullptr;
    Ref<Sound> handle;
    guarded([&] { handle = loadFile(*sound.record()); });
    // A failed load is not stored, so a later call tries the file again.
    if (handle) loadedSounds_[sound] = handle;
    return handle;
}

// A record whose group is being read counts as loaded once its file is: asking waits for that
// file, so that the answers are those of a group read at once.
bool QVAudio::soundIsLoaded(SoundRef sound) {
    if (isAbsent(sound, "Trying to check if nil sound is loaded")) return false;
    // settle moves the sound to loadedSounds_ or, if its file fails, drops it, so the lookup below
    // is right in both cases.
    if (loading_.contains(sound)) settle(sound);
    return loadedSounds_.contains(sound);
}

void QVAudio::loadSoundGroup(const SoundGroup& group) {
    for (const SoundRef sound : group) {
        if (!isLoadable(sound)) continue;
        const SoundInfo& record = *sound.record();
        if (usesOldMedia(record)) {
            // Records of the old service are loaded at once; the others go to loader_ and wait in
            // loading_.
            loadSound(record);
        } else {
            const auto kind = record.isBackground ? Sound::Kind::stream : Sound::Kind::whole;
            // The right side of the assignment is evaluated first, so a load that throws leaves no
            // empty entry in loading_ for settle to dereference.
            guarded([&] { loading_[sound] = loader_.load(record.file, kind); });
        }
    }
}

bool QVAudio::isLoadable(SoundRef sound) const {
    if (isAbsent(sound, "Trying to load nil sound")) return false;
    // One whose file is being read is loaded, or will be reported when it cannot be: there is
    // nothing to wait for.
    if (loading_.contains(sound) || loadedSounds_.contains(sound)) return false;
    // Sets are turned away before record() is dereferenced. This also keeps them out of both maps,
    // on which stopLoaded relies.
    if (sound.set()) {
        warn("Trying to load an array of sounds, skipped.");
        return false;
    }
    ensure(!sound.record()->file.empty(), "ERROR : QVAudio : loadSound - sound.file not found!");
    return true;
}

Ref<Sound> QVAudio::settle(SoundRef sound) {
    // The sound must be in loading_, which the callers make sure of; otherwise mapped() would be
    // used on an empty node. Taking the entry out first means that a file that fails is not waited
    // for again.
    const auto pending = loading_.extract(sound);
    Ref<Sound> handle;
    guarded([&] { handle = loader_.take(*pending.mapped()); });
    if (handle) loadedSounds_[sound] = handle;
    return handle;
}

void QVAudio::settleReady() {
    // Gathered first, because settle removes entries from loading_ and would break a loop that is
    // walking it.
    std::vector<SoundRef> ready;
    for (const auto& [sound, pending] : loading_) {
        if (SoundLoader::ready(*pending)) ready.push_back(sound);
    }
    std::ranges::for_each(ready, [this](SoundRef sound) { settle(sound); });
}

void QVAudio::forget(SoundRef sound) {
    // The sound may be loaded or still pending, so both maps are cleared of it.
    loadedSounds_.erase(sound);
    loading_.erase(sound);
}

void QVAudio::pauseGroup(const SoundGroup& group) {
    std::ranges::for_each(group, [this](SoundRef sound) { pauseSound(sound); });
}

void QVAudio::resumeGroup(const SoundGroup& group) {
    std::ranges::for_each(group, [this](SoundRef sound) { resumeSound(sound); });
}

void QVAudio::stopGroup(const SoundGroup& group, bool shouldDispose) {
    std::ranges::for_each(group, [&](SoundRef sound) { stopSound(sound, shouldDispose); });
}

void QVAudio::muteGroup(const SoundGroup& group, bool keepPlaying) {
    if (!keepPlaying) stopGroup(group);
    // The group is kept by address, so it must outlive its entry here, and a copy of the group
    // counts as another one.
    mutedGroups_.insert(&group);
}

QVAudio::ChannelResult QVAudio::stopChannels(const std::vector<int>& channels) {
    return sumOver(channels, [this](int channel) { return soundChannels_.stop(channel); });
}

QVAudio::ChannelResult QVAudio::pauseChannels(const std::vector<int>& channels) {
    return sumOver(channels, [this](int channel) { return audio_.pause(channel); });
}

QVAudio::ChannelResult QVAudio::resumeChannels(const std::vector<int>& channels) {
    return sumOver(channels, [this](int channel) { return audio_.resume(channel); });
}

bool QVAudio::isSilenced(const SoundInfo& record) const {
    if (!(record.isBackground ? getEnableBgm() : getEnableSfx())) return true;
    // Membership is checked at the moment of playing, so a sound left running by keepPlaying goes
    // on but cannot be started again.
    return std::ranges::any_of(mutedGroups_, [&](const SoundGroup* group) {
        return std::ranges::count(*group, SoundRef(record)) > 0;
    });
}

Ref<Sound> QVAudio::handleOf(SoundRef sound) {
    // Waits for a pending file, and gives null if that file fails.
    if (loading_.contains(sound)) return settle(sound);
    const auto found = loadedSounds_.find(sound);
    return found == loadedSounds_.end() ? nullptr : found->second;
}

/// Music that is asked for while it fades goes on where it is, instead of being refused.
std::optional<int> QVAudio::channelToTakeOver(const SoundInfo& record) const {
    const auto isTaken = [this](int channel) { return soundChannels_.contains(channel); };
    // A record listing channels 1 and 2 that fades on 1 while 2 is free is not taken over, and a
    // fresh play is tried instead. With an empty list all_of holds, so fading alone is enough.
    if (!record.isBackground || !soundChannels_.isSoundFading(record) ||
        !std::ranges::all_of(record.channel, isTaken)) {
        return std::nullopt;
    }
    // front() needs at least one channel, which the fading check above stands for.
    return soundChannels_.channelsForSound(record).front();
}

PlayResult QVAudio::playOnListedChannel(const SoundInfo& record,
                                        std::function<void(bool)> onComplete) {
    PlayOptions options{
        .loops = record.loops, .duration = record.duration, .onComplete = std::move(onComplete)};
    if (record.channel.empty()) return audio_.play(handleOf(record), std::move(options));
    // Channels are tried in the record's order until one plays. The options are passed without a
    // move, so that onComplete is still there for the next attempt.
    for (const int channel : record.channel) {
        options.channel = channel;
        if (PlayResult play = audio_.play(handleOf(record), options); play.channel != 0)
            return play;
    }
    return {};
}

void QVAudio::releaseOrRewind(SoundRef sound, bool shouldDispose) {
    if (shouldDispose) {
        forget(sound);
    } else {
        rewindSound(sound);
    }
}

// wanted is a plain function pointer, so the predicates passed in cannot capture anything.
QVAudio::ChannelResult QVAudio::stopLoaded(bool (*wanted)(const SoundInfo&), bool shouldDispose) {
    ChannelResult total;
    // A copy, because disposing takes records out. A record whose file is still being read has
    // played on no channel; it is released all the same.
    std::vector<SoundRef> stopped;
    for (const auto& [sound, handle] : loadedSounds_)
        stopped.push_back(sound);
    for (const auto& [sound, pending] : loading_)
        stopped.push_back(sound);
    for (const SoundRef sound : stopped) {
        // Both maps hold single records, so record() can be dereferenced here.
        if (!wanted(*sound.record())) continue;
        const ChannelResult result = stopSound(sound, shouldDispose);
        // Counts add up, while one failure makes the whole fail: 2 with success and 1 without give
        // 3 and false.
        total = {total.count + result.count, total.success && result.success};
    }
    return total;
}

}  // namespace qv
