/*
 * Checks the music and effects switches: where their values come from, what they report, what they
 * stop, and how they interact with other audio, videos and suspends. Settings are changed through
 * the manager, and relaunch() shows which of them were stored. The effect is read from the
 * channels of the service and from the list of analytics messages.
 */
#include "AudioFixture.hpp"
#include "engine/audio/AudioSession.hpp"
#include "engine/base/Application.hpp"
#include "engine/native/DeviceInfo.hpp"
#include "qvlibrary/audio/VideoSignals.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {
namespace {

using testing::ElementsAre;

class QVAudioSwitchesTest : public AudioFixture {
protected:
    // Runs for every launch, so a test changes settingsDefaults first and then relaunches.
    // Clearing the list leaves it with the messages of the current launch.
    void onLaunch() override {
        require<QVSettingsConfig>().defaults = settingsDefaults;
        sent.clear();
        auto& analytics = require<AnalyticsHook>();
        analytics.hit.add([this](const AnalyticsHook::Hit& hit) {
            sent.push_back(hit.category + "/" + hit.action + "/" + hit.label.value());
        });
        analytics.event.add([this](const std::string& name, const Json& params) {
            sent.push_back(name + toJsonText(params));
        });
    }

    std::vector<std::string> sent;
    Json settingsDefaults = Json::object();
};

TEST_F(QVAudioSwitchesTest, AStoredSwitchComesBeforeTheConfiguredDefaultAndThatBeforeOn) {
    settingsDefaults = {{"kQVBgmEnabled", false}, {"kQVSfxEnabled", false}};
    relaunch();
    EXPECT_FALSE(manager().getEnableBgm());
    EXPECT_FALSE(manager().getEnableSfx());
    // Stores one switch and leaves the other to its default. After the relaunch effects are on
    // despite the configured false, while music still follows it.
    manager().setEnableSfx(true);
    relaunch();
    EXPECT_FALSE(manager().getEnableBgm());
    EXPECT_TRUE(manager().getEnableSfx());
    settingsDefaults = Json::object();
    relaunch();
    EXPECT_TRUE(manager().getEnableBgm());
}

TEST_F(QVAudioSwitchesTest, ChangesAreReportedAndKeptForTheNextLaunch) {
    // Effects are already on, so this adds no message of a change; the two session start messages
    // come first all the same.
    manager().setEnableSfx(true);
    manager().setEnableBgm(false);
    manager().setAudioEventLog(false);
    // Nothing changes here either, but the second argument makes it report. With the event log off
    // the "QV-Audio" message is gone and the qv_change_sfx event still goes out.
    manager().setEnableSfx(true, true);
    EXPECT_THAT(
        sent,
        ElementsAre("QV-Audio/BGM on Session Start/Enabled",
                    "QV-Audio/SFX on Session Start/Enabled", "QV-Audio/BGM State changed/Disabled",
                    R"(qv_change_bgm{"qv_bgm":false})", R"(qv_change_sfx{"qv_sfx":true})"));
    relaunch();
    EXPECT_EQ(play(music), -1);
    EXPECT_GT(play(effect), 0);
    // Not even the session start messages appear, so the disabled event log was stored as well.
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(QVAudioSwitchesTest, EachSwitchStopsOnlyItsOwnKind) {
    const SoundInfo alarm{.file = kPop, .loops = -1, .dontStopSoundWhenDisablingSfx = true};
    const int channels[] = {play(music), play(hum), play(alarm)};
    const auto playingSoon = [&] {
        // Outlasts the 500 ms fade of the music, which still plays for a while after its switch
        // goes off.
        wait(600ms);
        std::vector<bool> playing;
        for (const int channel : channels) {
            playing.push_back(service().isPlaying(channel));
        }
        return playing;
    };
    manager().setEnableSfx(false);
    // The hum loops but is not background, so it counts as an effect. The alarm does too, but its
    // flag keeps it running.
    EXPECT_THAT(playingSoon(), ElementsAre(true, false, true));
    manager().setEnableBgm(false);
    EXPECT_THAT(playingSoon(), ElementsAre(false, false, true));
}

TEST_F(QVAudioSwitchesTest, OtherAudioOnIosSilencesOneRunOnly) {
    // Set before the manager is first used in this test.
    require<DeviceInfo>().platformName = "iPhone OS";
    require<AudioSession>().otherAudioIsPlaying = true;
    EXPECT_FALSE(manager().getEnableBgm() || manager().getEnableSfx());
    EXPECT_EQ(require<AudioSession>().mixMode, AudioSession::MixMode::ambient);
    relaunch();
    // Both switches are on again, so the silence was not saved as the player's choice.
    EXPECT_TRUE(manager().getEnableBgm() && manager().getEnableSfx());
}

TEST_F(QVAudioSwitchesTest, MusicComesBackAfterAVideoThatStartedTwiceAndWasSuspended) {
    const int channel = play(music);
    sharedBus().notify(kQVAdsWillStartVideo);
    // Starts are not counted: the one stop below ends the pause after two starts.
    sharedBus().notify(kQVAdsWillStartVideo);
    require<Application>().send({SystemEvent::Type::suspend});
    require<Application>().send({SystemEvent::Type::resume});
    // The resume must not bring the music back while the video still holds it; new effects are
    // dropped meanwhile.
    EXPECT_FALSE(service().isPlaying(channel));
    EXPECT_EQ(play(effect), -1);

    sharedBus().notify(kQVAdsDidStopVideo);
    EXPECT_TRUE(service().isPlaying(channel));
    EXPECT_GT(play(effect), 0);
}

TEST_F(QVAudioSwitchesTest, ResumeBringsBackOnlyWhatTheSuspendPaused) {
    const int musicChannel = play(music);
    const int humChannel = play(hum);
    // Paused by hand before the suspend, so the resume has to leave it paused.
    manager().pauseSound(hum);
    require<Application>().send({SystemEvent::Type::suspend});
    EXPECT_FALSE(service().isPlaying(musicChannel));
    require<Application>().send({SystemEvent::Type::resume});
    EXPECT_TRUE(service().isPlaying(musicChannel));
    EXPECT_FALSE(service().isPlaying(humChannel));
}

}  // namespace
}  // namespace qv
