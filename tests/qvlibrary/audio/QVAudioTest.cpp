/*
 * Checks playing, stopping, fading, loading and grouping of sounds through the manager, and
 * compares its answers with the state of the service's channels. Time moves through wait() and
 * step(), which lets the tests look at a fade or an interval at an exact point. Warnings are read
 * from the console and load errors from the faults.
 */
#include <thread>

#include "AudioFixture.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/native/DeviceInfo.hpp"

namespace qv {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Result = QVAudio::ChannelResult;

class QVAudioTest : public AudioFixture {
protected:
    /// A set whose members show by their channels which of them played.
    static SoundSet setOf(int count, SoundSet::Mode mode, bool loopingMusic = false) {
        SoundSet set{.mode = mode};
        // Member n asks for channel n alone, so a play that returns 2 was the second member.
        for (int channel = 1; channel <= count; ++channel) {
            set.members.push_back({.file = kPop,
                                   .isBackground = loopingMusic,
                                   .loops = loopingMusic ? -1 : 0,
                                   .channel = {channel}});
        }
        return set;
    }

    static std::vector<int> membersPlayed(const SoundSet& set, int plays) {
        std::vector<int> members;
        while (plays-- > 0) {
            members.push_back(play(set));
            // Frees the channel for the next round. Stopping by channel keeps the place in the
            // sequence, whereas stopSound would send the set back to its first member.
            manager().stopChannels({members.back()});
        }
        return members;
    }
};

TEST_F(QVAudioTest, RandomSetPlaysEveryMemberButNeverOneTwiceRunning) {
    for (const int count : {2, 4}) {
        const SoundSet set = setOf(count, SoundSet::Mode::random);
        const std::vector<int> members = membersPlayed(set, 40);
        // With two members this forces a strict alternation.
        EXPECT_EQ(std::ranges::adjacent_find(members), members.end());
        EXPECT_EQ(std::set(members.begin(), members.end()).size(), set.members.size());
        relaunch();
    }
}

TEST_F(QVAudioTest, SequentialSetGoesRoundAndBeginsAfreshAfterAStop) {
    const SoundSet set = setOf(3, SoundSet::Mode::sequentialLoop);
    // The first value counts the channels stopped: none here, one further down.
    EXPECT_EQ(manager().stopSound(set), (Result{0, false}));
    EXPECT_THAT(membersPlayed(set, 4), ElementsAre(1, 2, 3, 1));
    // The four plays before ended on member 1, so the sequence goes on with 2. After stopSound it
    // begins at 1 instead of going on with 3.
    EXPECT_EQ(play(set), 2);
    EXPECT_EQ(manager().stopSound(set), (Result{1, true}));
    EXPECT_EQ(play(set), 1);

    const SoundSet tracks = setOf(2, SoundSet::Mode::sequentialLoop, true);
    // The set still holds channel 1, which the first track needs.
    manager().stopSound(set);
    // A set of looping music does not move on from play to play but stays with its first member.
    EXPECT_THAT(membersPlayed(tracks, 3), ElementsAre(1, 1, 1));
}

TEST_F(QVAudioTest, ChannelsBelongToTheMembersOfASetAndNotToTheSet) {
    const SoundSet set = setOf(2, SoundSet::Mode::sequentialLoop);
    const int channel = play(set);
    // Neither call reaches the playing member: it goes on at volume 1 until it is addressed
    // itself.
    manager().pauseSound(set);
    manager().setSoundVolume(set, 0.25);
    EXPECT_TRUE(service().isPlaying(channel));
    EXPECT_EQ(service().volume(channel), 1);

    manager().pauseSound(set.members[0]);
    EXPECT_FALSE(service().isPlaying(channel));
    EXPECT_EQ(manager().stopSound(effect), (Result{0, true}));
}

TEST_F(QVAudioTest, MinimumIntervalCountsFromTheLastPlayThatPassedIt) {
    const SoundInfo tick{.file = kPop, .minimumInterval = 100ms};
    const SoundGroup group{tick};
    wait(1s);
    EXPECT_GT(play(tick), 0);
    wait(100ms);
    // Exactly 100 ms is not enough; one step more is. This dropped play did not restart the
    // interval, or the next one would be dropped too.
    EXPECT_EQ(play(tick), -1);
    step();
    EXPECT_GT(play(tick), 0);

    wait(1s);
    manager().muteGroup(group);
    // Dropped because of the mute, yet it had passed the interval and so restarted it. That is why
    // the play straight after unmuting is dropped as well.
    EXPECT_EQ(play(tick), -1);
    manager().unmuteGroup(group);
    EXPECT_EQ(play(tick), -1);
}

TEST_F(QVAudioTest, ListedChannelsAreTriedInOrder) {
    const SoundInfo listed{.file = kPop, .channel = {4, 5}};
    EXPECT_EQ(play(listed), 4);
    EXPECT_EQ(play(listed), 5);
    // Channels 4 and 5 are both taken, so the play fails with 0 and a warning. Another failure
    // adds exactly one more line.
    EXPECT_EQ(play(listed), 0);
    EXPECT_THAT(console.back(), HasSubstr("WARNING : QVAudio : playSound - Failed on "));
    const std::size_t lines = console.size();
    EXPECT_EQ(play(listed), 0);
    EXPECT_EQ(console.size(), lines + 1);
    EXPECT_EQ(manager().stopSound(listed), (Result{2, true}));
}

TEST_F(QVAudioTest, MusicFadesInAndOutAndIsTakenOverWhileItFades) {
    const int channel = play(music);
    EXPECT_EQ(service().volume(channel), 0);
    wait(600ms);
    EXPECT_EQ(service().volume(channel), 1);
    // Music that is already playing is not started a second time.
    EXPECT_EQ(play(music), 0);

    manager().stopSound(music);
    // Halfway through the fade-out, so the volume is near 0.5.
    wait(250ms);
    // Playing again takes over the same channel at its present volume. The rest of the way up is
    // spread over the full fade-in: after 250 of 500 ms the volume is 0.5 + 0.5 / 2 = 0.75.
    EXPECT_EQ(play(music), channel);
    EXPECT_NEAR(service().volume(channel), 0.5, 0.05);
    wait(250ms);
    EXPECT_NEAR(service().volume(channel), 0.75, 0.05);
    // Long enough for the abandoned fade-out to have stopped the channel, which it must not do.
    // The device saw a single play throughout.
    wait(1s);
    EXPECT_TRUE(service().isPlaying(channel));
    EXPECT_THAT(takeCalls(), ElementsAre("audio.play"));

    // The second argument also releases the sound once the fade is over.
    manager().stopSound(music, true);
    wait(400ms);
    EXPECT_TRUE(service().isPlaying(channel));
    wait(200ms);
    EXPECT_FALSE(service().isPlaying(channel));
    EXPECT_FALSE(manager().soundIsLoaded(music));
}

TEST_F(QVAudioTest, FadeLeavesTheNextSoundOfItsChannelAlone) {
    const int channel = play(effect);
    manager().stopWithFadeOut(effect, 2s);
    wait(1500ms);
    // The effect has ended by itself within 1.5 s, so its channel is free again while the 2 s fade
    // is still due. When that time passes, the hum must keep both its channel and its volume.
    EXPECT_EQ(play(hum), channel);
    wait(1s);
    EXPECT_TRUE(service().isPlaying(channel));
    EXPECT_EQ(service().volume(channel), 1);
}

TEST_F(QVAudioTest, VolumeOfThePlayIsTheCeilingOfWhatIsHeard) {
    auto& device = AudioDevice::openLoopback();
    const auto peakOfPlay = [&](double volume, double laterVolume) {
        play(effect, volume);
        manager().setSoundVolume(effect, laterVolume);
        const double peak = std::ranges::max(device.render(AudioDevice::kLoopbackRate / 10));
        // Stopped before the next measurement, so that two plays do not add up.
        manager().stopSound(effect);
        return peak;
    };
    const double full = peakOfPlay(1, 1);
    // A quarter and an eighth of this peak then lie more than 0.0375 apart, which the tolerance of
    // 0.02 can tell.
    EXPECT_GT(full, 0.3);
    EXPECT_NEAR(peakOfPlay(0.5, 1), full / 2, 0.02);
    // The lower of the two volumes counts, not their product: 0.5 and 0.25 give a quarter, where
    // multiplying would give an eighth.
    EXPECT_NEAR(peakOfPlay(0.5, 0.25), full / 4, 0.02);
}

TEST_F(QVAudioTest, GroupsLoadPauseAndMuteTogether) {
    const SoundSet set = setOf(2, SoundSet::Mode::random);
    const SoundGroup group{hum, set};
    manager().loadSoundGroup(group);
    const int channel = play(hum);
    EXPECT_THAT(console,
                ElementsAre("WARNING : QVAudio : Trying to load an array of sounds, skipped."));

    manager().pauseGroup(group);
    EXPECT_FALSE(service().isPlaying(channel));
    manager().resumeGroup(group);
    // With true the mute drops new plays but lets the running hum go on; without it the hum falls
    // silent too.
    manager().muteGroup(group, true);
    EXPECT_TRUE(service().isPlaying(channel));
    EXPECT_EQ(play(hum), -1);
    manager().muteGroup(group);
    EXPECT_FALSE(service().isPlaying(channel));

    // Outside the group, so neither the mute nor the loading touched it. It is loaded on the spot,
    // with a note in the console.
    EXPECT_GT(play(effect), 0);
    EXPECT_THAT(console.back(), HasSubstr("playing sound was not loaded (will load sound file: '"));
    manager().stopAll(true);
    EXPECT_FALSE(manager().soundIsLoaded(hum) || manager().soundIsLoaded(effect));
}

TEST_F(QVAudioTest, AGroupIsReadBehindTheCallersBackAndAnswersAsIfReadAtOnce) {
    const SoundInfo missing{.file = "nowhere.ogg"};
    const SoundInfo unnamed{.file = "../outside.ogg"};
    manager().loadSoundGroup({effect, music, missing, unnamed});
    // The path that leads outside is reported at once. The file that cannot be found is reported
    // after its sound has been asked for.
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("../outside.ogg")));
    EXPECT_EQ(manager().loadSound(effect), nullptr);
    EXPECT_TRUE(manager().soundIsLoaded(effect));
    EXPECT_FALSE(manager().soundIsLoaded(missing));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("nowhere.ogg")));
    EXPECT_FALSE(manager().soundIsLoaded(unnamed));
    console.clear();

    // A play takes its record in, read or not.
    EXPECT_GT(play(music), 0);
    EXPECT_THAT(console, testing::IsEmpty());

    // Released while its file is still being read.
    const SoundGroup late{hum};
    manager().loadSoundGroup(late);
    // The hum must not turn up as loaded when its read ends after the release.
    EXPECT_EQ(manager().stopAll(true), Result{});
    EXPECT_FALSE(manager().soundIsLoaded(hum));
    // The music is released after its fade-out of 500 ms.
    wait(600ms);
    EXPECT_FALSE(manager().soundIsLoaded(music));
    EXPECT_GT(play(hum), 0);
    EXPECT_THAT(console.back(), HasSubstr("playing sound was not loaded"));
}

TEST_F(QVAudioTest, BadRecordsAreReportedAndTheGameGoesOn) {
    const SoundInfo missing{.file = "nowhere.ogg"};
    // Three kinds of bad record end differently: a file that cannot be found gives 0 and a fault,
    // no record at all gives -1 and a warning, and loading a record without a file throws.
    EXPECT_EQ(play(missing), 0);
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("nowhere.ogg")));
    EXPECT_EQ(play({}), -1);
    EXPECT_THAT(console, Contains("WARNING : QVAudio : playSound - soundInfo is nil!"));
    const SoundInfo nameless;
    EXPECT_ANY_THROW(manager().loadSound(nameless));
}

TEST_F(QVAudioTest, OldAndroidPlaysMarkedEffectsThroughItsMediaService) {
    require<DeviceInfo>().platformVersion = "4.4.2";
    for (const MediaAPIType type : {MediaAPIType::sfx, MediaAPIType::sound}) {
        const SoundInfo marked{.file = kPop, .mediaAPIType = type};
        // Here -1 does not mean silence: media.play was called, and stopSound counts one sound.
        EXPECT_EQ(play(marked), -1);
        EXPECT_EQ(manager().stopSound(marked), (Result{1, true}));
        EXPECT_THAT(takeCalls(), ElementsAre("media.play"));
    }
    EXPECT_EQ(play(effect), 1);
}

}  // namespace
}  // namespace qv
