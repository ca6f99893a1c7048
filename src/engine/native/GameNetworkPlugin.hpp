#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/native/CloudStorePlugin.hpp"
#include "engine/native/Plugins.hpp"

namespace engine {

/// The store's service for achievements, leaderboards and saved games. It answers in a later step,
/// and a callback may be empty.
class GameNetworkPlugin : public Plugin {
public:
    static constexpr const char* kName = "gameNetwork";

    enum class Network { gamecenter, google };

    struct Answer {
        bool isError = false;
        std::optional<int> errorCode;

        bool failed() const { return isError || errorCode; }
    };
    using Callback = std::function<void(const Answer&)>;

    struct Unlock {
        std::string identifier;
        double percentComplete = 100;
        bool showsCompletionBanner = false;
    };

    struct LeaderboardView {
        enum class TimeScope { today, week, allTime };

        std::string category;
        TimeScope timeScope = TimeScope::allTime;
    };

    virtual void init(Network network, bool savedGames, Callback callback) = 0;
    virtual void login(bool userInitiated, Callback callback) = 0;
    virtual void logout() = 0;
    virtual bool isConnected() = 0;

    virtual void unlockAchievement(const Unlock& unlock, Callback callback) = 0;
    virtual void resetAchievements(Callback callback) = 0;
    virtual void showAchievements() = 0;

    virtual void setHighScore(const std::string& category, double value) = 0;
    /// One board, or the list of them all.
    virtual void showLeaderboards(const std::optional<LeaderboardView>& board) = 0;

    virtual void saveData(const std::string& data) = 0;
    virtual void receiveData(CloudStorePlugin::Callback callback) = 0;
};

}  // namespace engine
