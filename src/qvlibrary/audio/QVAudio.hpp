#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <source_location>
#include <vector>

#include "engine/audio/Audio.hpp"
#include "engine/audio/SoundLoader.hpp"
#include "qvlibrary/audio/SoundChannels.hpp"
#include "qvlibrary/audio/SoundInfo.hpp"
#include "qvlibrary/audio/SoundPicker.hpp"

namespace qv {

struct AudioSwitch;

/// The sound manager. It plays sound records under the player's music and effect switches, and
/// pauses them while the application is suspended or a video advertisement plays.
///
/// An empty `SoundRef` is answered with a warning. Only `playSound` and `stopSound` look into a
/// variant set.
class QVAudio {
public:
    struct ChannelResult {
        int count = 0;  ///< How many channels were affected.
        bool success = true;

        bool operator==(const ChannelResult&) const = default;
    };

    QVAudio();

    // The switches. Both read as off while a video plays. Turning music on starts none.
    bool initEnableBgm();
    bool getEnableBgm() const { return isBgmEnabled_ && !temporarilyDisabled_; }
    void setEnableBgm(bool enabled, bool force = false);
    bool initEnableSfx();
    bool getEnableSfx() const { return isSfxEnabled_ && !temporarilyDisabled_; }
    void setEnableSfx(bool enabled, bool force = false);

    /// Whether analytics hits are sent about the switches. The events always are.
    void setAudioEventLog(bool enabled);

    /// Nothing when the play was dropped or went through the old media service; channel 0 when the
    /// audio service refused it, which is reported the first time for each record.
    std::optional<PlayResult> playSound(
        SoundRef sound, double volume = 1, double pitch = 1,
        std::function<void(bool completed)> onComplete = {},
        std::source_location caller = std::source_location::current());

    /// Stops a record, fading it out first if it asks for that, and rewinds or releases it.
    ChannelResult stopSound(SoundRef sound, bool shouldDispose = false);
    ChannelResult stopWithFadeOut(SoundRef sound, Millis time, bool shouldDispose = false);
    void pauseSound(SoundRef sound);
    void resumeSound(SoundRef sound);
    void rewindSound(SoundRef sound);

    /// The volume asked for by the play stays the ceiling.
    void setSoundVolume(SoundRef sound, double volume);

    ChannelResult stopBgm(bool shouldDispose = false);
    ChannelResult stopSfx(bool shouldDispose = false);
    ChannelResult stopAll(bool shouldDispose = false);

    /// Null when it was loaded already, or is not to be loaded. A bad file is reported as a fault.
    Ref<Sound> loadSound(SoundRef sound);

    /// Whether the record has a sound: one that `loadSoundGroup` is reading is waited for.
    bool soundIsLoaded(SoundRef sound);

    /// Loads the records behind the caller's back, in order, so that it need not wait for them. A
    /// record that is used or asked after sooner is waited for then, and every answer is that of a
    /// group read at once. A bad file is reported as a fault once it has been read.
    void loadSoundGroup(const SoundGroup& group);
    void pauseGroup(const SoundGroup& group);
    void resumeGroup(const SoundGroup& group);
    void stopGroup(const SoundGroup& group, bool shouldDispose = false);

    /// Drops the plays of the group's records from now on. The group must outlive its muting.
    void muteGroup(const SoundGroup& group, bool keepPlaying = false);
    void unmuteGroup(const SoundGroup& group) { mutedGroups_.erase(&group); }
    bool isGroupMuted(const SoundGroup& group) const { return mutedGroups_.contains(&group); }
    const std::set<const SoundGroup*>& mutedGroups() const { return mutedGroups_; }

    ChannelResult stopChannels(const std::vector<int>& channels);
    ChannelResult pauseChannels(const std::vector<int>& channels);
    ChannelResult resumeChannels(const std::vector<int>& channels);
    ChannelResult pauseAllChannels() { return pauseChannels(soundChannels_.all()); }
    ChannelResult resumeAllChannels() { return resumeChannels(soundChannels_.all()); }

private:
    bool initSwitch(const AudioSwitch& which) const;
    void recordChange(const AudioSwitch& which, bool enabled) const;
    void sendHit(const char* action, bool enabled) const;
    void listenForInterruptions();
    void interrupt(std::vector<int>& paused);

    bool isLoadable(SoundRef sound) const;
    /// Takes in a record that is being loaded: at once when it is ready, else when it has been.
    Ref<Sound> settle(SoundRef sound);
    void settleReady();
    void forget(SoundRef sound);

    bool isSilenced(const SoundInfo& record) const;
    Ref<Sound> handleOf(SoundRef sound);
    std::optional<int> channelToTakeOver(const SoundInfo& record) const;
    PlayResult playOnListedChannel(const SoundInfo& record,
                                   std::function<void(bool completed)> onComplete);
    void releaseOrRewind(SoundRef sound, bool shouldDispose);
    ChannelResult stopLoaded(bool (*wanted)(const SoundInfo&), bool shouldDispose);

    Audio& audio_ = require<Audio>();
    SoundLoader& loader_ = require<SoundLoader>();
    std::map<SoundRef, Ref<Sound>> loadedSounds_;
    std::map<SoundRef, std::shared_ptr<SoundLoader::Pending>> loading_;
    SoundChannels soundChannels_;
    SoundPicker picker_;
    std::set<const SoundGroup*> mutedGroups_;

    bool isBgmEnabled_ = true;
    bool isSfxEnabled_ = true;
    bool temporarilyDisabled_ = false;
    bool playingMusic_ = false;  ///< Another application was heard at the launch.
    bool audioEventLogsEnabled_ = true;
    std::vector<int> pausedForSuspend_;
    std::vector<int> pausedForVideo_;
    Connections listeners_;
};

}  // namespace qv
