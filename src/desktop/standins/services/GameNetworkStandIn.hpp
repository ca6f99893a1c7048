#pragma once

#include "desktop/Prelude.hpp"
#include "desktop/standins/CloudStoreStandIn.hpp"
#include "desktop/standins/analytics/Noting.hpp"
#include "engine/native/GameNetworkPlugin.hpp"

namespace desktop {

/// A game network of one player, who is signed in without a question. The achievements, the best
/// scores and the saved game are files among the caches.
class GameNetworkStandIn : public Noting<GameNetworkPlugin> {
public:
    GameNetworkStandIn() : Noting("gameNetwork") {}

    void init(Network network, bool savedGames, Callback callback) override;
    void login(bool userInitiated, Callback callback) override;
    void logout() override;
    bool isConnected() override { return connected_; }

    void unlockAchievement(const Unlock& unlock, Callback callback) override;
    void resetAchievements(Callback callback) override;
    void showAchievements() override;

    void setHighScore(const std::string& category, double value) override;
    void showLeaderboards(const std::optional<LeaderboardView>& board) override;

    void saveData(const std::string& data) override { savedGame_.save(data); }
    void receiveData(CloudStorePlugin::Callback callback) override {
        savedGame_.load(std::move(callback));
    }

private:
    CloudStoreStandIn savedGame_{"gameNetwork", "GameNetwork.sav"};
    bool connected_ = false;
};

}  // namespace desktop
