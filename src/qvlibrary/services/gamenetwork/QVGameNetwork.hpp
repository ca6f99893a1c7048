#pragma once

#include "engine/native/GameNetworkPlugin.hpp"
#include "qvlibrary/core/Prelude.hpp"
#include "qvlibrary/core/TimerControls.hpp"
#include "qvlibrary/services/gamenetwork/QVGameNetworkConfig.hpp"

namespace qv {

/// The player's achievements and high scores on the game network of the Apple or the Google store.
/// An unlock is saved, and sent again at each login until the network has confirmed it.
///
/// On the simulator, and without the plug-in, every operation does nothing and calls nobody back.
class QVGameNetwork {
public:
    using Answer = GameNetworkPlugin::Answer;
    using Callback = GameNetworkPlugin::Callback;
    using Achievements = std::map<std::string, QVGameNetworkConfig::Achievement>;

    /// Starts the store's network in the next step, and provides the runtime's `SavedGames`.
    QVGameNetwork();

    void login(Callback callback = {});
    /// Calls back a moment later, whatever the network does.
    void logout(Callback callback = {});
    bool isConnected() const { return plugin_ && plugin_->isConnected(); }

    /// Calls back when the network confirms it. An id that is not configured is ignored.
    void unlockAchievement(const std::string& id, Action extraCallback = {},
                           bool showBanner = false);
    /// Nothing for an achievement that is not saved.
    std::optional<bool> isAchievementUnlocked(const std::string& id) const;
    std::optional<bool> isAchievUnlocked(const std::string& id) const {
        return isAchievementUnlocked(id);
    }
    const Achievements& getAchievementsArray() const { return config_.achievements; }
    const Achievements& getAchievArray() const { return getAchievementsArray(); }
    /// On Game Center only: clears them on the network and, once that succeeded, here.
    void resetAchievements();

    /// Does nothing: the configured achievements are merged with the saved ones at the start.
    void loadAchievements() const {}
    void showAchievements() const;

    /// Fails an assertion for a board that is not configured.
    void postHighScore(const std::string& boardID, std::optional<double> score);
    /// The board's week on Game Center; elsewhere, and without such a board, the list of boards.
    void showLeaderboard(const std::string& boardID = {}) const;

private:
    using Network = GameNetworkPlugin::Network;

    void startGameCenter();
    void startGoogle();
    void resendAchievements();

    /// Inside a task, which must not reach the network, runs the call in the next step instead.
    bool deferredFromTask(Action call);

    Ref<GameNetworkPlugin> plugin_;
    QVGameNetworkConfig config_;
    std::optional<Network> network_;
    TimerControls timers_;
    Lifetime lifetime_;
};

inline QVGameNetwork& gameNetwork() {
    return require<QVGameNetwork>();
}

}  // namespace qv
