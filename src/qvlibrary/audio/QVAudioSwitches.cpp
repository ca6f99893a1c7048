// The sound manager's launch, its two switches, and its pauses for a video or a suspend.

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSession.hpp"
#include "engine/base/Application.hpp"
#include "engine/time/Frames.hpp"
#include "qvlibrary/audio/QVAudio.hpp"
#include "qvlibrary/audio/VideoSignals.hpp"
#include "qvlibrary/core/AnalyticsHook.hpp"
#include "qvlibrary/core/QVNotification.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"

namespace qv {

/// The names under which a switch is stored and reported.
struct AudioSwitch {
    const char* settingsKey;
    const char* launchHit;
    const char* changeHit;
    const char* changeEvent;
    const char* eventParameter;
};

namespace {

constexpr AudioSwitch kBgm{"kQVBgmEnabled", "BGM on Session Start", "BGM State changed",
                           "qv_change_bgm", "qv_bgm"};
constexpr AudioSwitch kSfx{"kQVSfxEnabled", "SFX on Session Start", "SFX State changed",
                           "qv_change_sfx", "qv_sfx"};
constexpr const char* kLogEventSettingsKey = "kLogEventSettingsKey";

bool isOn(const char* settingsKey) {
    return require<QVSettings>().readBool(settingsKey, true);
}

/// The stored switch, else the settings' configured default for it, else on.
bool switchIsOn(const char* settingsKey) {
    auto& settings = require<QVSettings>();
    if (const auto stored = settings.readAs(settingsKey, asBool)) return *stored;
    const Json configured = settings.read(settingsKey);
    // Anything other than a boolean, null or the number 0 included, counts as on.
    return configured.is_boolean() ? configured.get<bool>() : true;
}

}  // namespace

// The order matters. The log flag is read in the initializer because `initSwitch` already sends a
// hit, which `sendHit` drops when the flag is off. `playingMusic_` has to be set before the two
// switches are worked out from it.
QVAudio::QVAudio() : audioEventLogsEnabled_(isOn(kLogEventSettingsKey)) {
    if (platform().ios) {
        auto& session = require<AudioSession>();
        session.mixMode = AudioSession::MixMode::ambient;
        playingMusic_ = session.otherAudioIsPlaying;
    }
    initEnableBgm();
    initEnableSfx();
    listenForInterruptions();
    listeners_ += require<Frames>().exitFrame.listen([this] { settleReady(); });
    audio_.setMasterVolume(1);
}

bool QVAudio::initEnableBgm() {
    isBgmEnabled_ = initSwitch(kBgm);
    return isBgmEnabled_;
}

bool QVAudio::initEnableSfx() {
    isSfxEnabled_ = initSwitch(kSfx);
    return isSfxEnabled_;
}

void QVAudio::setEnableBgm(bool enabled, bool force) {
    // Compares with the player's own flag, not with `getEnableBgm`, which reads off during a
    // video, so music can still be turned off in the middle of one. With `force` an unchanged
    // state is stored and reported again.
    if (enabled == isBgmEnabled_ && !force) return;
    isBgmEnabled_ = enabled;
    if (!enabled) stopBgm();
    recordChange(kBgm, enabled);
}

void QVAudio::setEnableSfx(bool enabled, bool force) {
    if (enabled == isSfxEnabled_ && !force) return;
    isSfxEnabled_ = enabled;
    if (!enabled) stopSfx();
    recordChange(kSfx, enabled);
}

void QVAudio::setAudioEventLog(bool enabled) {
    audioEventLogsEnabled_ = enabled;
    require<QVSettings>().write(kLogEventSettingsKey, enabled);
}

bool QVAudio::initSwitch(const AudioSwitch& which) const {
    // Other music heard at the launch turns both switches off without touching the settings: with
    // true stored and `playingMusic_` set, the result is false and the hit says Disabled, but the
    // stored value stays true.
    const bool enabled = switchIsOn(which.settingsKey) && !playingMusic_;
    sendHit(which.launchHit, enabled);
    return enabled;
}

void QVAudio::recordChange(const AudioSwitch& which, bool enabled) const {
    require<QVSettings>().write(which.settingsKey, enabled);
    sendHit(which.changeHit, enabled);
    require<AnalyticsHook>().logEvent(which.changeEvent, {{which.eventParameter, enabled}});
}

void QVAudio::sendHit(const char* action, bool enabled) const {
    if (!audioEventLogsEnabled_) return;
    require<AnalyticsHook>().sendEventHit({"QV-Audio", action, enabled ? "Enabled" : "Disabled"});
}

void QVAudio::listenForInterruptions() {
    listeners_ += sharedBus().listen(kQVAdsWillStartVideo, [this] {
        // A flag of its own makes both getters read off while the player's choices stay as they
        // were.
        temporarilyDisabled_ = true;
        interrupt(pausedForVideo_);
    });
    listeners_ += sharedBus().listen(kQVAdsDidStopVideo, [this] {
        temporarilyDisabled_ = false;
        // `std::exchange` empties the list as it hands it over, so a second stop signal finds
        // nothing to resume.
        resumeChannels(std::exchange(pausedForVideo_, {}));
    });

    auto& application = require<Application>();
    // A suspend has its own list so that its end does not wake what a video paused. If a video
    // paused channels 1 and 2, a suspend during it finds neither playing and lists neither, and
    // they wait for the video's end.
    listeners_ +=
        application.on(SystemEvent::Type::suspend, [this] { interrupt(pausedForSuspend_); });
    listeners_ += application.on(SystemEvent::Type::resume,
                                 [this] { resumeChannels(std::exchange(pausedForSuspend_, {})); });
}

/// Adds to the list, since the channels of an earlier call are not playing now.
void QVAudio::interrupt(std::vector<int>& paused) {
    const std::vector<int> playing = soundChannels_.getChannelsPlaying();
    pauseChannels(playing);
    // With 1 listed by a first video signal and 4 playing at a second, the list becomes 1 and 4.
    // Overwriting it would leave 1 paused after the video.
    paused.insert(paused.end(), playing.begin(), playing.end());
}

}  // namespace qv
