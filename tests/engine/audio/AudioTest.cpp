/*
 * Plays generated tones through the engine and measures what comes out. The fixture writes small
 * sound files to a temporary folder and sets up a runtime; its run method renders the loopback
 * device and steps the game by equal amounts of time, collecting the left side of the mix. Tests
 * then judge that stretch by its peak, its frequency or its largest jump. Channel rules are tested
 * twice, with a device and without one, and so rely on counted steps and not on samples. The last
 * test opens files on two threads at once and looks for mixed-up errors and descriptors left open.
 */
#include <algorithm>
#include <fstream>
#include <numbers>
#include <thread>

#include <gmock/gmock.h>

#include "engine/audio/Audio.hpp"
#include "engine/audio/AudioDevice.hpp"
#include "engine/audio/Media.hpp"
#include "engine/audio/SoundFile.hpp"
#include "engine/base/Journal.hpp"
#include "engine/storage/Files.hpp"
#include "engine/time/Frames.hpp"
#include "support/TemporaryFolder.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr int kRate = AudioDevice::kLoopbackRate;
// Sound frames that last as long as one game step, which keeps the device and the game at the same
// time in run.
constexpr int kFramesPerStep = kRate / kStepsPerSecond;

/// Tones at half of full scale, a tenth of a second each, as a mono Sun audio file.
std::string toneFile(const std::vector<double>& pitches) {
    // The header is these four bytes and five 32-bit fields: where the samples start (4 + 5 * 4 =
    // 24), their length, encoding, rate and number of channels. A length of -1 means unknown, so
    // the number of tones need not be worked out beforehand.
    std::string bytes = ".snd";
    const auto put = [&](long value, int size) {
        while (size-- > 0) {
            // Highest byte first, as the format wants it: 24 in four bytes becomes 0, 0, 0, 24.
            bytes += static_cast<char>(value >> (8 * size));
        }
    };
    constexpr int kPcm16 = 3;
    for (const long field : {24, -1, kPcm16, kRate, 1}) {
        put(field, 4);
    }
    for (const double hertz : pitches) {
        for (int i = 0; i < kRate / 10; ++i) {
            // 16384 is half of 32768, hence the peaks of 0.5 below. The pitches used here fit
            // whole periods into a tenth of a second (400 Hz makes 40), so a tone ends where the
            // next one, or its own repeat, begins. With no pitches the file is a bare header.
            put(std::lround(16384 * std::sin(2 * std::numbers::pi * hertz * i / kRate)), 2);
        }
    }
    return bytes;
}

/// The left side of a stretch of the mix.
struct Heard {
    std::vector<float> samples;

    // Needs at least one sample, so it is of use only where a device is open.
    double peak() const { return *std::ranges::max_element(samples); }

    // Counts how often the wave climbs past 0.1, which happens once a period; silence gives 0.
    // Twelve steps are 0.2 seconds, so 120 climbs mean 600 Hz. Over six steps one climb more or
    // less shifts the result by 10 Hz, hence the wide tolerances for short stretches.
    double hertz() const {
        int rises = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            if (samples[i - 1] < 0.1 && samples[i] >= 0.1) ++rises;
        }
        return rises * kRate / static_cast<double>(samples.size());
    }

    // A gap or click shows as a step between neighbouring samples that is larger than the tone's
    // own slope.
    double largestJump() const {
        float jump = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            jump = std::max(jump, std::abs(samples[i] - samples[i - 1]));
        }
        return jump;
    }
};

class AudioFixture : public testing::Test {
protected:
    AudioFixture() {
        // Members are set up before this body runs, so Audio is built while there is no Files yet;
        // building it must not require Files.
        runtime.provide<Files>(folder.path(), folder.path() / "data");
        write("beep.au", toneFile({400}));
        write("scale.au", toneFile({400, 800, 1200}));
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(folder.path() / name, std::ios::binary) << bytes;
    }

    /// Runs the game and, when there is one, the device side by side.
    Heard run(int steps) {
        Heard heard;
        for (int i = 0; i < steps; ++i) {
            if (auto* device = findModule<AudioDevice>()) {
                const auto mix = device->render(kFramesPerStep);
                // Left and right samples alternate, so every second one is the left side.
                for (std::size_t at = 0; at < mix.size(); at += 2) {
                    heard.samples.push_back(mix[at]);
                }
            }
            require<Frames>().step();
        }
        return heard;
    }

    // The order matters: members are destroyed from the last to the first, so the runtime and its
    // modules are gone before the folder is removed.
    support::TemporaryFolder folder;
    Runtime runtime;
    Audio& audio = require<Audio>();
};

class AudioMixTest : public AudioFixture {
protected:
    AudioDevice& device = AudioDevice::openLoopback();
};

TEST_F(AudioMixTest, ChannelIsHeardAtTheLowerOfItsVolumesTimesTheMaster) {
    const int channel = audio.play(Audio::loadSound("beep.au"), {.loops = -1}).channel;
    struct Case {
        double volume, maximum, master, peak;
    };
    // The peak is 0.5 * min(volume, maximum) * master: 0.4, 0.8 and 0.5 give 0.5 * 0.4 * 0.5 =
    // 0.1. Values of 7 count as 1.
    for (const Case& c : {Case{1, 1, 1, 0.5}, Case{0.5, 1, 1, 0.25}, Case{1, 0.2, 1, 0.1},
                          Case{0.4, 0.8, 0.5, 0.1}, Case{0, 1, 1, 0}, Case{7, 7, 7, 0.5}}) {
        audio.setVolume(channel, c.volume);
        audio.setMaxVolume(channel, c.maximum);
        audio.setMasterVolume(c.master);
        // These two steps are thrown away, because the first ones may still hold sound from before
        // the change.
        run(2);
        EXPECT_NEAR(run(2).peak(), c.peak, 0.01);
    }
}

TEST_F(AudioMixTest, PitchChangesWhileASoundPlaysButNotThroughAnOldHandle) {
    const auto beep = Audio::loadSound("beep.au");
    const PlayResult first = audio.play(beep, {.loops = -1});
    first.source.setPitch(1.5);
    EXPECT_NEAR(run(12).hertz(), 600, 15);

    audio.stop(first.channel);
    EXPECT_LT(run(1).peak(), 0.001);
    // The new sound gets the same channel as the stopped one, which makes the old handle a real
    // trap: if it still worked, the next lines would hear 800 Hz and not 400.
    EXPECT_EQ(audio.play(beep, {.loops = -1}).channel, first.channel);
    first.source.setPitch(2);
    EXPECT_NEAR(run(12).hertz(), 400, 15);
}

TEST_F(AudioMixTest, LoopsHaveNoGapAndNoClick) {
    for (const auto& sound : {Audio::loadSound("beep.au"), Audio::loadStream("beep.au")}) {
        // 29 repeats are 30 plays of a tenth of a second, so 3 seconds or 180 steps, once for a
        // loaded sound and once for a stream.
        audio.play(sound, {.loops = 29});
        const Heard heard = run(180);
        EXPECT_NEAR(heard.hertz(), 400, 1);
        EXPECT_LT(heard.largestJump(), 0.035);
        run(1);
        EXPECT_LT(run(1).peak(), 0.001);
    }
}

TEST_F(AudioMixTest, StreamGoesOnAfterAPauseOrAStopAndStartsOverWhenRewound) {
    const auto scale = Audio::loadStream("scale.au");
    const int channel = audio.play(scale).channel;
    // Six steps last a tenth of a second, exactly one tone of the scale.
    EXPECT_NEAR(run(6).hertz(), 400, 20);
    audio.pause(channel);
    EXPECT_LT(run(30).peak(), 0.001);
    audio.resume(channel);
    EXPECT_NEAR(run(6).hertz(), 800, 20);
    audio.stop(channel);
    audio.play(scale);
    // Stopping does not rewind a stream: two tones were heard before the stop, so playing it again
    // goes on with the third.
    EXPECT_NEAR(run(3).hertz(), 1200, 40);
    audio.rewind(*scale);
    EXPECT_NEAR(run(6).hertz(), 400, 20);
}

TEST_F(AudioMixTest, MusicRecoversFromAStallThatEmptiesItsQueue) {
    audio.play(Audio::loadStream("beep.au"), {.loops = -1});
    // Renders five seconds without a single game step, so nothing refills the stream's queue. The
    // next step has to fill it and start the music again.
    device.render(5 * kRate);
    run(1);
    EXPECT_NEAR(run(6).hertz(), 400, 20);
}

TEST_F(AudioMixTest, MediaPlaysOneFileAtATimeBesideItsEventSounds) {
    auto& media = require<Media>();
    media.playSound("scale.au");
    media.playSound("scale.au");
    // Two copies of the same tone at once would add up to about 1.0; a peak of 0.5 means that one
    // is heard.
    EXPECT_NEAR(run(3).peak(), 0.5, 0.01);
    EXPECT_FALSE(audio.isPlaying(1));

    // The scale lasts 18 steps and is over by now, so what is heard next is the event sound alone,
    // which stopSound must leave playing.
    run(20);
    media.playEventSound(Media::newEventSound("beep.au"));
    media.stopSound();
    EXPECT_NEAR(run(3).peak(), 0.5, 0.01);
}

/// What the program sees is the same with a device and without one.
class AudioChannelTest : public AudioFixture, public testing::WithParamInterface<bool> {
protected:
    AudioChannelTest() {
        // Without the device, run only steps the game and its result stays empty, so tests of this
        // class must not ask for a peak or a pitch.
        if (GetParam()) AudioDevice::openLoopback();
    }
};

INSTANTIATE_TEST_SUITE_P(WithDevice, AudioChannelTest, testing::Bool());

TEST_P(AudioChannelTest, PlayLastsByItsLoopsPitchAndDuration) {
    struct Case {
        PlayOptions options;
        double pitch;
        int steps;
    };
    // One play of the beep takes 6 steps. Two repeats make 3 * 6 = 18; three at double pitch make
    // 4 * 6 / 2 = 12; the duration of 500 ms ends an endless sound after 30 steps whatever its
    // pitch.
    for (const Case& c : {Case{{}, 1, 6}, Case{{.loops = 2}, 1, 18}, Case{{.loops = 3}, 2, 12},
                          Case{{.loops = -1, .duration = 500ms}, 2, 30}}) {
        const auto [channel, source] = audio.play(Audio::loadSound("beep.au"), c.options);
        source.setPitch(c.pitch);
        run(c.steps - 1);
        EXPECT_TRUE(audio.isPlaying(channel));
        run(1);
        EXPECT_FALSE(audio.isPlaying(channel));
    }
}

TEST_P(AudioChannelTest, CompletionComesOnceAndLaterAndMayPlayAgain) {
    const auto beep = Audio::loadStream("beep.au");
    std::vector<bool> answers;
    const auto note = [&](bool completed) { answers.push_back(completed); };
    // The callback plays the same stream again, so the stream must already be free when the
    // callback runs.
    audio.play(beep, {.onComplete = [&](bool completed) {
                   note(completed);
                   audio.play(beep, {.onComplete = note});
               }});
    run(8);
    EXPECT_EQ(audio.stop(1), 1);
    // The second play has just been stopped, but its false is not here yet: the completion comes
    // in a later step and not from within stop.
    EXPECT_THAT(answers, ElementsAre(true));
    run(20);
    EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST_P(AudioChannelTest, RefusesATakenChannelAPlayingStreamAndAFullHouse) {
    const auto music = Audio::loadStream("scale.au");
    const auto beep = Audio::loadSound("beep.au");
    EXPECT_EQ(audio.play(music, {.channel = 2}).channel, 2);
    // A paused stream keeps its channel and still counts as in use, so both the stream and channel
    // 2 are refused below.
    EXPECT_EQ(audio.pause(2), 1);
    EXPECT_FALSE(audio.isPlaying(2));
    EXPECT_EQ(audio.play(music).channel, 0);
    EXPECT_EQ(audio.play(beep, {.channel = 2}).channel, 0);
    EXPECT_EQ(audio.play(beep, {.channel = 99}).channel, 0);
    // Stopping an idle channel stops 0 sounds, while a number that is no channel gives -1.
    EXPECT_EQ(audio.stop(1), 0);
    EXPECT_EQ(audio.stop(99), -1);

    const auto entries = require<Journal>().take();
    // Three plays were refused, but only one entry is written, and it names the stream.
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(asText(field(entries[0].args, "file")), "scale.au");

    // Channel 2 still belongs to the paused music, so one fewer than all channels can be filled.
    // No step runs in between, so no beep ends and frees its channel.
    for (int i = 1; i < Audio::kChannels; ++i) {
        EXPECT_NE(audio.play(beep).channel, 0);
    }
    EXPECT_EQ(audio.play(beep).channel, 0);
}

TEST_P(AudioChannelTest, MissingOrDamagedFileIsAnErrorThatNamesIt) {
    write("junk.ogg", "OggS and then nothing of the kind");
    write("empty.au", toneFile({}));
    for (const char* file : {"missing.ogg", "junk.ogg", "empty.au", "../beep.au"}) {
        EXPECT_THAT([&] { Audio::loadSound(file); },
                    testing::ThrowsMessage<FileError>(HasSubstr(file)));
    }
}

TEST_F(AudioMixTest, EachFailedOpenTellsItsOwnReasonAlsoBesideAnotherThread) {
    write("junk.ogg", "OggS and then nothing of the kind");
    write("empty.au", toneFile({}));
    const std::pair<const char*, const char*> cases[] = {
        {"missing.ogg", "No such file or directory"},
        {"junk.ogg", "it is not a sound file that can be decoded, or it is damaged"},
        {"empty.au", "it is empty or cut off"},
    };
    const auto reasonOf = [&](const char* file) -> std::string {
        try {
            SoundFile sound(folder.path() / file);
            // Ends with none of the expected reasons, so a file that opens by mistake is counted
            // as wrong too.
            return "opened";
        } catch (const FileError& error) {
            return error.what();
        }
    };
    const auto openAll = [&] {
        std::vector<std::string> wrong;
        for (int round = 0; round < 200; ++round) {
            for (const auto& [file, reason] : cases) {
                if (auto said = reasonOf(file); !said.ends_with(reason)) wrong.push_back(said);
            }
        }
        return wrong;
    };
    // The save writer's thread opens folders meanwhile, its data folder among them, which lies
    // beside the sounds: only the sounds' descriptors count.
    const auto soundsOpen = [&] {
        return std::ranges::count_if(
            std::filesystem::directory_iterator("/proc/self/fd"), [&](const auto& entry) {
                // A descriptor may be closed between being listed and being read. The error code
                // turns that into a skipped entry where the other overload would throw.
                std::error_code gone;
                const auto target = std::filesystem::read_symlink(entry.path(), gone);
                return !gone && std::ranges::any_of(cases, [&](const auto& tried) {
                    return target == folder.path() / tried.first;
                });
            });
    };
    std::vector<std::string> besideWrong;
    // The thread writes only its own list, which is read after the join; the cases are shared but
    // never changed.
    std::thread beside([&] { besideWrong = openAll(); });
    EXPECT_THAT(openAll(), IsEmpty());
    beside.join();
    EXPECT_THAT(besideWrong, IsEmpty());
    EXPECT_EQ(soundsOpen(), 0);
}

}  // namespace
}  // namespace engine
