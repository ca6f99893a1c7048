/*
 * Connects achievements, scores and saved games to the platform's game network plugin. The state
 * of the achievements lives in the settings, under one key: an unlock is recorded there first,
 * then sent, and marked as sent once the plugin accepts it. `network_` is set only by the two
 * start methods, which are scheduled only when there is a plugin, so a set `network_` implies a
 * set `plugin_`. After a successful Game Center start, or any successful login,
 * `resendAchievements` sends what is still unsent. Logins, unlocks, resets and scores asked for
 * inside a task are put off by `deferredFromTask`.
 */
#include "qvlibrary/services/gamenetwork/QVGameNetwork.hpp"

#include "engine/base/Console.hpp"
#include "qvlibrary/core/Assert.hpp"
#include "qvlibrary/core/QVConfig.hpp"
#include "qvlibrary/core/QVErrorAnalytics.hpp"
#include "qvlibrary/core/device/QVBuildSettingsInfo.hpp"
#include "qvlibrary/core/device/QVConfigSelectorByStore.hpp"
#include "qvlibrary/core/device/QVDevices.hpp"
#include "qvlibrary/core/tasks/QVNonPreemptionManager.hpp"
#include "qvlibrary/economy/scores/Leaderboards.hpp"
#include "qvlibrary/persistence/QVSettings.hpp"
#include "qvlibrary/persistence/cloud/CloudSaveBackend.hpp"

namespace qv {
namespace {

// These keys are written to the player's settings, so changing one would orphan what is saved
// already.
constexpr char kGameNetworkAchievementsKey[] = "kGameNetworkAchievementsKey";
constexpr char kGamecenterID[] = "gamecenterID";
constexpr char kGpgsID[] = "gpgsID";
constexpr char kUnlocked[] = "unlocked";
constexpr char kSent[] = "sent";
constexpr char kShowBanner[] = "showBanner";

class NetworkSavedGames : public SavedGames {
public:
    explicit NetworkSavedGames(Ref<GameNetworkPlugin> plugin) : plugin_(std::move(plugin)) {}

    void saveData(const std::string& data) override { plugin_->saveData(data); }
    void receiveData(CloudSaveBackend::Callback listener) override {
        plugin_->receiveData(std::move(listener));
    }
    bool isConnected() override { return plugin_->isConnected(); }

private:
    Ref<GameNetworkPlugin> plugin_;
};

/// The state of each achievement, inside the settings' own record.
Json& savedAchievements() {
    // Even a read makes the record: `operator[]` adds a missing key as null, and the next line
    // turns anything but an object into an empty one.
    Json& saved = require<QVSettings>().get()[kGameNetworkAchievementsKey];
    if (!saved.is_object()) saved = Json::object();
    return saved;
}

const Json& savedField(const std::string& id, std::string_view key) {
    return field(field(savedAchievements(), id), key);
}

bool isSet(const std::string& id, std::string_view flag) {
    return asBool(savedField(id, flag)).value_or(false);
}

void setFlag(const std::string& id, const char* flag, bool value) {
    // An unknown id is ignored; `operator[]` alone would add an entry for it.
    if (field(savedAchievements(), id).is_object()) savedAchievements()[id][flag] = value;
}

void clearFlagOfAll(const char* flag) {
    for (const auto& achievement : savedAchievements().items()) {
        setFlag(achievement.key(), flag, false);
    }
}

/// What is saved already is kept.
void mergeIntoSaved(const QVGameNetwork::Achievements& configured) {
    Json& saved = savedAchievements();
    for (const auto& [id, achievement] : configured) {
        // Each configured id gets an entry, which is what makes it known to `unlockAchievement`
        // and `isAchievementUnlocked`. `emplace` leaves an identifier that is there already, even
        // when the configured one differs.
        Json& state = saved[id];
        if (!state.is_object()) state = Json::object();
        if (achievement.gamecenterID) state.emplace(kGamecenterID, *achievement.gamecenterID);
        if (achievement.gpgsID) state.emplace(kGpgsID, *achievement.gpgsID);
    }
    require<QVSettings>().save();
}

}  // namespace

QVGameNetwork::QVGameNetwork() {
    // Set before the early returns, so it is in place without a plugin too; `postHighScore` then
    // returns at once.
    require<Leaderboards>().postHighScore =
        lifetime_.guard([this](const std::string& board, std::optional<double> score) {
            postHighScore(board, score);
        });
    if (platform().simulator) return;
    plugin_ = require<Plugins>().find<GameNetworkPlugin>(GameNetworkPlugin::kName);
    if (!plugin_) return;

    config_ = require<QVGameNetworkConfig>();
    mergeIntoSaved(config_.achievements);
    Runtime::current().provide<SavedGames, NetworkSavedGames>(plugin_);

    const auto store = QVConfigSelectorByStore::getCurrentStore();
    // On any other store `network_` stays unset: unlocks are recorded but not sent, and scores are
    // not posted.
    if (store == Store::apple) timers_.startTimer(0ms, [this] { startGameCenter(); });
    if (store == Store::google) timers_.startTimer(0ms, [this] { startGoogle(); });
}

void QVGameNetwork::login(Callback callback) {
    if (!plugin_ || deferredFromTask([=, this] { login(callback); })) return;
    plugin_->login(true, lifetime_.guard([this, callback](const Answer& answer) {
        if (!answer.failed()) {
            resendAchievements();
        } else if (configQV().debug) {
            QVErrorAnalytics::sendErrorMessage("Game Network login failed.");
        }
        callIfSet(callback, answer);
    }));
}

void QVGameNetwork::logout(Callback callback) {
    if (!plugin_) return;
    plugin_->logout();
    // The plugin's `logout` is given no callback, so the caller's is run from a timer with an
    // empty answer.
    if (callback) timers_.startTimer(1ms, [callback] { callback({}); });
}

void QVGameNetwork::unlockAchievement(const std::string& id, Action extraCallback,
                                      bool showBanner) {
    if (!plugin_) return;
    if (deferredFromTask([=, this] { unlockAchievement(id, extraCallback, showBanner); })) return;
    if (!field(savedAchievements(), id).is_object()) return;

    // Recorded before `network_` is checked, so an unlock made before the network has started is
    // kept for `resendAchievements`.
    setFlag(id, kShowBanner, showBanner);
    setFlag(id, kUnlocked, true);
    require<QVSettings>().save();
    if (!network_ || isSet(id, kSent)) return;

    const auto identifier =
        asText(savedField(id, network_ == Network::gamecenter ? kGamecenterID : kGpgsID));
    if (!identifier) return;
    plugin_->unlockAchievement({.identifier = *identifier, .showsCompletionBanner = showBanner},
                               lifetime_.guard([id, extraCallback](const Answer& answer) {
                                   // A refused unlock stays unsent, to be sent again at the
                                   // next login, rather than counting as received for good.
                                   if (answer.failed()) return;
                                   setFlag(id, kSent, true);
                                   callIfSet(extraCallback);
                               }));
}

std::optional<bool> QVGameNetwork::isAchievementUnlocked(const std::string& id) const {
    // Answers from the saved record alone, without asking the network.
    if (!plugin_ || !field(savedAchievements(), id).is_object()) return std::nullopt;
    return isSet(id, kUnlocked);
}

void QVGameNetwork::resetAchievements() {
    // Also returns while `network_` is unset, which is why `plugin_` needs no check of its own.
    if (network_ != Network::gamecenter) return;
    if (deferredFromTask([this] { resetAchievements(); })) return;
    // Cleared before the request, while the unlocked flags go only once it succeeds: after a
    // refusal the achievements are unlocked and unsent, so the next `resendAchievements` sends
    // them again.
    clearFlagOfAll(kSent);
    plugin_->resetAchievements(lifetime_.guard([](const Answer& answer) {
        if (answer.failed()) return;
        clearFlagOfAll(kUnlocked);
        require<QVSettings>().save();
    }));
}

void QVGameNetwork::showAchievements() const {
    if (plugin_) plugin_->showAchievements();
}

void QVGameNetwork::postHighScore(const std::string& boardID, std::optional<double> score) {
    if (!plugin_) return;
    if (!score) {
        printLine("WARNING : QVGameNetwork : trying to post nil score to Game Center");
        return;
    }
    if (deferredFromTask([=, this] { postHighScore(boardID, score); })) return;
    ensure(!boardID.empty(), "ERROR : QVGameNetwork : postHighScore - boardID cannot be nil");
    ensure(config_.leaderboards.contains(boardID),
           "ERROR : QVGameNetwork : postHighScore - No leaderboard was found with boardID {}",
           boardID);

    const auto& board = config_.leaderboards.at(boardID);
    if (network_ == Network::gamecenter && board.gamecenterID) {
        plugin_->setHighScore(*board.gamecenterID, *score);
    } else if (network_ == Network::google && board.gpgsID) {
        // Only Google scores are scaled: with a multiplier of 100, 12.34 is posted as 1234, while
        // Game Center gets 12.34.
        plugin_->setHighScore(*board.gpgsID, *score * board.multiplier);
    }
}

void QVGameNetwork::showLeaderboard(const std::string& boardID) const {
    if (!plugin_) return;
    using View = GameNetworkPlugin::LeaderboardView;
    // Stays empty on Google, for an unknown board, and for one without a Game Center identifier;
    // the plugin is then asked for no particular board.
    std::optional<View> view;
    const auto board = config_.leaderboards.find(boardID);
    if (network_ == Network::gamecenter && board != config_.leaderboards.end() &&
        board->second.gamecenterID) {
        view = View{*board->second.gamecenterID, View::TimeScope::week};
    }
    plugin_->showLeaderboards(view);
}

void QVGameNetwork::startGameCenter() {
    // Set before `init`, as its answer leads to `unlockAchievement`, which sends nothing without
    // `network_`.
    network_ = Network::gamecenter;
    plugin_->init(*network_, false, lifetime_.guard([this](const Answer& answer) {
        if (!answer.failed()) resendAchievements();
    }));
}

void QVGameNetwork::startGoogle() {
    network_ = Network::google;
    // Logs in whatever the answer was; the achievements are resent once that login succeeds.
    plugin_->init(*network_, buildSettings().usesFeature("googleplaygameservices_savedgames"),
                  lifetime_.guard([this](const Answer&) { login(); }));
}

void QVGameNetwork::resendAchievements() {
    // A copy, because `unlockAchievement` writes to the record during the loop. It also stops
    // those that are sent already.
    const Json saved = savedAchievements();
    for (const auto& achievement : saved.items()) {
        const std::string& id = achievement.key();
        if (isSet(id, kUnlocked)) unlockAchievement(id, {}, isSet(id, kShowBanner));
    }
}

// True means that the call is queued and the caller must return. Callers capture their arguments
// by value, since reference parameters may be gone when the timer fires, and the repeated call
// checks for a task again.
bool QVGameNetwork::deferredFromTask(Action call) {
    if (!QVNonPreemptionManager::isInsideTask()) return false;
    timers_.startTimer(0ms, std::move(call));
    return true;
}

}  // namespace qv
